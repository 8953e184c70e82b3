#!/usr/bin/env python3
"""Renders the game's pictures and writes its skeletons. Only what changed is rendered again.

usage: build.py OUT [SUBJECT...]

Rendered pictures are kept by the hash of their source in $BRASKLET_ART_CACHE (default: OUT/../art-cache).
"""
import hashlib
import importlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
ART = Path(__file__).resolve().parent


class Output:
    """Collects what the subjects draw."""

    def __init__(self):
        self.pictures = {}
        self.skeletons = {}

    def picture(self, path, svg):
        if self.pictures.setdefault(path, svg) != svg:
            raise ValueError(f"two different pictures are called {path}")

    def skeleton(self, name, xml):
        if self.skeletons.setdefault(name, xml) != xml:
            raise ValueError(f"two different skeletons are called {name}")


def collect(subjects):
    out = Output()
    for source in sorted((ART / "svg").rglob("*.svg")):
        out.picture(str(source.relative_to(ART / "svg").with_suffix("")), source.read_text())
    for name in subjects or sorted(path.parent.name for path in ART.glob("*/__init__.py") if path.parent.name != "kit"):
        importlib.import_module(name).draw(out)
    return out


def root_attributes(svg):
    return dict(re.findall(r'([\w-]+)="([^"]*)"', re.search(r"<svg\b[^>]*>", svg)[0]))


def render(path, svg, cache, target):
    cached = cache / (hashlib.sha1(svg.encode()).hexdigest() + ".png")
    if not cached.exists():
        zoom = root_attributes(svg).get("data-detail", "1")
        done = subprocess.run(["rsvg-convert", "--zoom", zoom], input=svg.encode(), capture_output=True, check=False)
        if done.returncode:
            raise ValueError(f"{path}: {done.stderr.decode().strip()}")
        with tempfile.NamedTemporaryFile(dir=cache, delete=False) as fresh:
            fresh.write(done.stdout)
        os.replace(fresh.name, cached)
    if not target.exists() or target.read_bytes() != cached.read_bytes():
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(cached, target)


def sprite_index(pictures):
    """Sizes and borders, so that the game can lay out a sprite without decoding it."""
    lines = []
    for path, svg in sorted(pictures.items()):
        root = root_attributes(svg)
        slices = f' slice="{root["data-slice"]}"' if "data-slice" in root else ""
        lines.append(f'  <Sprite name="{path}" size="{root["width"]} {root["height"]}"{slices}/>\n')
    return f'<Sprites>\n{"".join(lines)}</Sprites>\n'


def main(folder, *subjects):
    resources = Path(folder) / "Resources"
    cache = Path(os.environ.get("BRASKLET_ART_CACHE") or Path(folder).resolve().parent / "art-cache")
    cache.mkdir(parents=True, exist_ok=True)
    out = collect(subjects)

    targets = {path: resources / "Pictures" / f"{path}.png" for path in out.pictures}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda path: render(path, out.pictures[path], cache, targets[path]), targets))

    texts = {resources / "Skeletons" / f"{name}.xml": xml for name, xml in out.skeletons.items()}
    texts[resources / "Sprites.xml"] = sprite_index(out.pictures)
    for path, text in texts.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    for stale in {path for path in resources.rglob("*") if path.is_file()} - {*targets.values(), *texts}:
        stale.unlink()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(*sys.argv[1:])
