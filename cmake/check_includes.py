#!/usr/bin/env python3
"""Fails when an include points up or sideways between the rooms, when one reaches a header by any path but the one from
the top of the tree, or when SDL is used outside the engine. The tests and the benchmark keep to the room they test."""
import re
import sys
from pathlib import Path, PurePosixPath

MAY_USE = {
    "engine": [],
    "framework": ["engine"],
    "sdk": ["engine"],
    "game": ["framework", "engine"],
    "screens": ["game", "sdk", "framework", "engine"],
    "tools": ["screens", "game", "sdk", "framework", "engine"],
    "standins": ["game/net/protocol", "sdk/services", "engine"],
    "app": ["tools", "standins", "screens", "game", "sdk", "framework", "engine"],
}

# A test folder may use the room it tests and what that room may use, the helpers kept beside the tests of those rooms,
# and tests/support. The suites that link the whole game also get its harness, which starts it.
WHOLE_GAME = ["app", *MAY_USE["app"]]
TESTED_ROOM = {
    "tests/support": ["engine"],
    "tests/engine": ["engine"],
    "tests/framework": ["framework", "engine"],
    "tests/workers": ["framework", "engine"],
    "tests/sdk": ["sdk", "standins", *MAY_USE["standins"]],
    "tests/standins": ["standins", *MAY_USE["standins"]],
}
WITH_HARNESS = {
    "tests/game": ["game", *MAY_USE["game"]],
    "tests/screens": ["screens", *MAY_USE["screens"]],
    "tests/tools": ["tools", *MAY_USE["tools"]],
    **{folder: WHOLE_GAME for folder in ["tests/app", "tests/harness", "tests/drive", "tests/journeys", "tests/player",
                                         "tests/soak", "bench"]},
}


def may_use():
    for room, lower in MAY_USE.items():
        yield room, [room, *lower]
    for folder, rooms in TESTED_ROOM.items():
        yield folder, [folder, "tests/support", *rooms, *(f"tests/{room}" for room in rooms)]
    for folder, rooms in WITH_HARNESS.items():
        yield folder, [folder, "tests/support", "tests/harness", *rooms, *(f"tests/{room}" for room in rooms)]


INCLUDE = re.compile(r'\s*#\s*include(?:_next)?\s*(?:"([^"]*)"|<([^>]*)>|(.*))')
OURS = {PurePosixPath(folder).parts[0] for folder, _ in may_use()}


def fault(root, path, room, allowed, line):
    found = INCLUDE.match(line)
    if not found:
        return None
    own, system, other = found.groups()
    if other is not None:
        return "names its header through a macro"
    if system is not None:
        if room != "engine" and system.startswith("SDL"):
            return "uses SDL outside the engine"
        if PurePosixPath(system).parts[0] in OURS:
            return "reaches one of our headers through the system path"
        return None
    if str(PurePosixPath(*PurePosixPath(own).parts)) != own or ".." in own.split("/") or own.startswith("/"):
        return "does not name its header plainly from the top of the tree"
    if (path.parent / own).is_file():
        return "names its header from its own folder, not from the top of the tree"
    if not (root / own).is_file():
        return "names a header that is not in the tree"
    if not own.startswith(allowed):
        return f"{room}/ may not use it"
    return None


def faults(root):
    for room, rooms in may_use():
        allowed = tuple(f"{folder}/" if (root / folder).is_dir() else folder for folder in rooms)
        for path in sorted((root / room).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text().splitlines(), 1):
                if reason := fault(root, path, room, allowed, line):
                    yield f"{path.relative_to(root)}:{number}: {line.strip()}: {reason}"
    checked = {path for room, _ in may_use() for path in (root / room).rglob("*")}
    for top in sorted(OURS):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp") and path not in checked:
                yield f"{path.relative_to(root)}: is in no room that the include check knows"


sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
