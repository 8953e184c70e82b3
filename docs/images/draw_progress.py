#!/usr/bin/env python3
"""Plays three seeds and the collector with brasklet-playthrough, and draws their curves as progress.svg.

Given four files of that program's output, it draws those instead.
"""

import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROGRAM = HERE.parent.parent / "build/bin/brasklet-playthrough"
RUNS = (
    ("Seed 1", "#d9662b", ["--seed", "1"]),
    ("Seed 2", "#2b7bb9", ["--seed", "2"]),
    ("Seed 3", "#3d9a50", ["--seed", "3"]),
    ("Only collects", "#77706a", ["--collector"]),
)
HOURS, MAPS = 50, 36
EARLIEST_END = 20
WIDTH, HEIGHT = 860, 500
LEFT, RIGHT, TOP, BOTTOM = 64, 836, 56, 440


def x_of(hours):
    return round(LEFT + (RIGHT - LEFT) * hours / HOURS, 1)


def y_of(maps):
    return round(BOTTOM - (BOTTOM - TOP) * maps / MAPS, 1)


def text(x, y, words, anchor="middle", more=""):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" {more}>{words}</text>'


def frame():
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fffdf8"/>'
    start = x_of(EARLIEST_END)
    yield f'<rect x="{start}" y="{TOP - 7}" width="{RIGHT - start:.1f}" height="14" rx="4" fill="#f6e3a8"/>'
    yield text(RIGHT, TOP - 14, "where the last map is meant to fall", "end", 'fill="#8a6d1a"')
    for hours in range(0, HOURS + 1, 5):
        yield f'<path d="M{x_of(hours)} {TOP}V{BOTTOM}" stroke="#e6e0d4"/>'
        yield text(x_of(hours), BOTTOM + 20, hours)
    for maps in range(0, MAPS + 1, 6):
        yield f'<path d="M{LEFT} {y_of(maps)}H{RIGHT}" stroke="#e6e0d4"/>'
        yield text(LEFT - 10, y_of(maps) + 5, maps, "end")
    yield text(LEFT, 30, "Maps won against hours of play", "start", 'font-size="18" font-weight="bold"')
    yield text((LEFT + RIGHT) / 2, BOTTOM + 46, "hours of play, three a day")
    yield text(-(TOP + BOTTOM) / 2, 22, "maps won", more='transform="rotate(-90)"')


def curve(place, name, colour, output):
    falls = [float(line.split()[1]) for line in output.splitlines() if line.lstrip()[:1].isdigit()]
    won = len(falls) == MAPS
    steps = "".join(f"H{x_of(hours)}V{y_of(maps)}" for maps, hours in enumerate(falls, 1))
    stroke = f'fill="none" stroke="{colour}" stroke-width="2.2" stroke-linejoin="round"'
    yield f'<path d="M{LEFT} {BOTTOM}{steps}{"" if won else f"H{RIGHT}"}" {stroke}/>'
    y = 220 + 24 * place
    yield f'<path d="M570 {y}h28" {stroke}/>'
    yield text(608, y + 5, f"{name}: " + (f"{falls[-1]:.1f} hours" if won else f"stuck on map {len(falls) + 1}"), "start")


def play():
    games = [subprocess.Popen([PROGRAM, *options], stdout=subprocess.PIPE, text=True) for _, _, options in RUNS]
    return [game.communicate()[0] for game in games]


def main():
    outputs = [Path(name).read_text() for name in sys.argv[1:]] or play()
    parts = list(frame())
    for place, ((name, colour, _), output) in enumerate(zip(RUNS, outputs, strict=True)):
        parts += curve(place, name, colour, output)
    head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="14">'
    (HERE / "progress.svg").write_text("\n".join([head, *parts, "</svg>\n"]))


if __name__ == "__main__":
    main()
