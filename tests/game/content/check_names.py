#!/usr/bin/env python3
"""Fails when the game's code or a template names a sound file or a template that does not exist."""

import re
import sys
from pathlib import Path

SEARCHED = ["app", "game", "screens", "sdk", "standins", "tools", "content/Resources"]
# A whole quoted name, and the file that it stands for.
KINDS = {
    r'"(\w+\.mp3)"': "content/AssetBundles/audio/Assets/Orvath/Music/{}",
    r'"(Prefabs/[\w/]*\w)"': "content/Resources/{}.xml",
}


def missing_names(root):
    sources = [path for folder in SEARCHED for path in (root / folder).rglob("*") if path.suffix in (".cpp", ".h", ".xml")]
    for source in sources:
        text = source.read_text(encoding="utf-8")
        for pattern, file in KINDS.items():
            for name in re.findall(pattern, text):
                if not (root / file.format(name)).exists():
                    yield f"{source.relative_to(root)}: there is no {name}"


if __name__ == "__main__":
    sys.exit("\n".join(missing_names(Path(sys.argv[1]))) or 0)
