#!/usr/bin/env python3
"""Fails when an include points up or sideways between the rooms, or when SDL is used outside the engine."""
import re
import sys
from pathlib import Path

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


def faults(root):
    for room, lower in MAY_USE.items():
        allowed = tuple(f"{folder}/" for folder in [room, *lower])
        for path in sorted((root / room).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text().splitlines(), 1):
                own = re.match(r'#include "(.*)"', line)
                if (own and not own[1].startswith(allowed)) or (room != "engine" and line.startswith("#include <SDL")):
                    yield f"{path.relative_to(root)}:{number}: {room}/ may not {line[1:]}"


sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
