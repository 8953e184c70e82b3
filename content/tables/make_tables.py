#!/usr/bin/env python3
"""Writes the game's CSV tables from the numbers in tuning.py and the hand-written names beside it."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import economy
import equipment
import heroes
import monsters

SUBJECTS = (equipment, monsters, heroes, economy)
TABLE_FOLDER = Path(__file__).resolve().parents[1] / "AssetBundles/config/Assets/Config"
LARGEST_CELL = 2**31 - 1


def cell_text(value):
    if isinstance(value, (list, tuple, range)):
        return "|".join(cell_text(entry) for entry in value)
    if isinstance(value, str):
        if not value or set(value) & set(",|\r\n"):
            raise ValueError(f"a table cell cannot hold {value!r}")
        return value
    if abs(value) > LARGEST_CELL:
        raise ValueError(f"{value} does not fit the game's 32-bit numbers")
    return f"{value:.5f}".rstrip("0").rstrip(".")


def table_text(rows):
    """The file for rows that are dictionaries from column title to value."""
    rows = list(rows)
    titles = list(rows[0])
    lines = [titles] + [[cell_text(row[title]) for title in titles] for row in rows]
    return "".join(",".join(line) + "\n" for line in lines)


def stale_tables():
    for subject in SUBJECTS:
        for name, rows in subject.tables().items():
            path = TABLE_FOLDER / f"{name}.csv"
            content = table_text(rows).encode()
            if not path.exists() or path.read_bytes() != content:
                yield path, content


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing, and fail when a table is out of date")
    checking = parser.parse_args().check
    stale = list(stale_tables())
    for path, content in stale:
        if checking:
            print(f"{path.name} is out of date: run content/tables/make_tables.py", file=sys.stderr)
        else:
            path.write_bytes(content)
            print(f"wrote {path.name}")
    return 1 if checking and stale else 0


if __name__ == "__main__":
    sys.exit(main())
