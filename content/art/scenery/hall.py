"""The boss hall: a tower room whose floors are lined with alcoves, one for each boss."""
import math
import random

from kit.palette import BRASS, GREEN, INK, ORANGE, RED, SLATE, STEEL, WOOD, YELLOW, Shades
from kit.svg import clipped, ellipse, fill, glow, gradient, rounded, shaded, stroke, svg

from . import buildings
from .buildings import arch
from .paint import WHITE, at, box, fade, limb, solid, tinted, twinkle
from .strip import crossed_swords, skull

WALL = Shades("#6f6a9c", "#524d7c", "#38335a")
TRIM = Shades("#d2cbe0", "#9f97ba", "#6a628c")
ALCOVE = 240, 290
DOOR = 260, 320


def wall(width, height, dice):
    blocks = [fill(box(0, 0, width, height), WALL.dark)]
    for row, y in enumerate(range(0, height, 68)):
        blocks += [solid(rounded(x + 3, y + 3, 129, 62, 10), tinted(tinted(WALL, WALL.base, 0.45), dice.choice(WALL), 0.3), depth=3, line=0)
                   for x in range(-68 * (row % 2), width, 135)]
    return "".join(blocks)


def torch():
    return (glow(0, -50, 260, ORANGE.base, 0.3) + at(0, -20, buildings.flame(ORANGE), 0.75) + solid("M-7 46L-12 -6H12L7 46Z", WOOD, depth=3)
            + solid("M-24 -26H24L14 2H-14Z", BRASS, depth=3))


def night_window(dice):
    opening = arch(0, 0, 62, 210)
    stars = [at(dice.uniform(-55, 55), dice.uniform(-195, -40), twinkle(dice.uniform(3, 7))) for _ in range(9)]
    return (solid(arch(0, 10, 80, 238), TRIM) + clipped(opening, gradient(opening, "#27307c", "#7a6fd6", "#f0a0c4"), *stars)
            + stroke("M0 0V-210M-62 -120H62M-62 -60H62", WALL.dark, 6) + stroke(opening, INK, 4) + solid(rounded(-92, 0, 184, 22, 6), TRIM, depth=4))


def backdrop():
    dice = random.Random(7)
    flagstones = "".join(f"M{540 + i * 120} 1700L{540 + i * 190} 1900" for i in range(-5, 6)) + "M0 1742H1080M0 1804H1080M0 1884H1080"
    pillar = solid(box(-44, -10, 88, 1700), tinted(TRIM, WALL.base, 0.5), stroke("M-16 0V1700M14 0V1700", WALL.dark, 4, 0.5), depth=10)
    pillar += "".join(solid(rounded(-56, y, 112, 38, 8), tinted(TRIM, WALL.base, 0.3)) for y in (130, 880, 1676))
    vault = "M0 -10H1080V150Q900 20 540 20Q180 20 0 150Z"
    return svg(1080, 1900, wall(1080, 1700, dice), gradient(box(0, 1700, 1080, 200), WALL.base, WALL.light), stroke(flagstones, WALL.dark, 4),
               gradient("M400 1700H680L780 1900H300Z", RED.dark, RED.base), stroke("M416 1702L326 1900M664 1702L754 1900", BRASS.base, 6),
               solid(box(-10, 1680, 1100, 26), tinted(TRIM, WALL.base, 0.5)),
               *(at(x, 350, night_window(dice), 0.9) + at(x, 1400, buildings.hanging_banner(RED)) for x in (190, 890)),
               solid(vault, tinted(WALL, INK, 0.3), depth=10), at(10, 0, pillar), at(1070, 0, pillar),
               fade(box(0, 0, 1080, 1900), "#150f30", 0.45, 0.1, 0.15, 0.1, 0.3),
               *(at(x, y, torch()) for x in (36, 1044) for y in (520, 1260)), detail=0.75)


def archway(half, height, thickness, stone):
    """A frame of wedge-shaped stones round an opening that stands on the origin."""
    outer, spring = half + thickness, half - height
    joints = [f"M0 {spring}l{math.cos(angle) * outer:.0f} {-math.sin(angle) * outer:.0f}" for angle in (math.pi * i / 7 for i in range(8))]
    joints += [f"M{-outer} {y}H{outer}" for y in range(-50, spring + 20, -52)]
    return shaded(arch(0, 0, outer, height + thickness), stone, stroke("".join(joints), stone.dark, 3), depth=4)


def keystone(y, gem):
    return at(0, y, shaded("M-21 -18H21L14 20H-14Z", BRASS, depth=3, outline=4) + shaded("M0 -11L9 0L0 12L-9 0Z", gem, depth=2, outline=3))


def alcove(stone, gem, top, bottom, light=None):
    opening = arch(0, 0, 92, 248)
    inside = clipped(opening, gradient(opening, top, bottom), buildings.masonry(-92, -248, 184, 248, top, 36, 0.35),
                     glow(0, -70, 150, light, 0.9) if light else "", stroke(opening, INK, 26, 0.25))
    return svg(*ALCOVE, at(120, 286, archway(92, 248, 23, stone) + inside + stroke(opening, INK, 4) + keystone(-264, gem)))


def bars():
    iron = tinted(SLATE, STEEL.base, 0.3)
    grate = [limb(f"M{x} 0V-250", iron, 6) for x in range(-72, 73, 36)] + [limb(f"M-92 {y}H92", iron, 8) for y in (-44, -176)]
    return svg(*ALCOVE, at(120, 286, clipped(arch(0, 0, 90, 244), *grate)))


def padlock():
    shackle = "M-20 -4V-20A20 20 0 0 1 20 -20V-4"
    return (stroke(shackle, INK, 19) + stroke(shackle, STEEL.base, 10) + shaded(rounded(-34, -10, 68, 56, 12), BRASS, depth=5)
            + fill(ellipse(0, 12, 8) + "M-3 14L-6 34H6L3 14Z", INK))


def chain(length):
    links = [ellipse(x, 0, 13, 8) for x in range(-length // 2, length // 2 + 1, 22)]
    return "".join(stroke(link, INK, 10) + stroke(link, STEEL.base, 4) for link in links)


def door(state):
    opening = arch(0, 0, 92, 266)
    if state == "open":
        steps = [solid(box(-92 + i * 9, -26 - i * 24, 184 - i * 18, 26), tinted(TRIM, YELLOW.light, 0.3 + i * 0.12), depth=3, line=2) for i in range(6)]
        leaf = shaded("M-96 0V-270H-80L-60 -226V-18Z", WOOD, stroke("M-96 -60L-60 -70M-96 -170L-60 -164", SLATE.base, 11), depth=3, outline=4)
        inside = gradient(opening, ORANGE.light, YELLOW.light) + "".join(steps) + glow(0, -170, 130, WHITE) + leaf + at(0, 0, leaf, flip=True)
    else:
        rivets = [fill(ellipse(x, y, 3.5), STEEL.light) for x in range(-75, 76, 30) for y in (-52, -180)]
        inside = shaded(opening, WOOD, stroke("".join(f"M{x} 0V-270" for x in (-62, -31, 31, 62)), WOOD.dark, 3),
                        stroke("M-92 -52H92M-92 -180H92", SLATE.base, 18), *rivets, stroke("M0 0V-270"),
                        *(stroke(ellipse(x, -112, 13), INK, 10) + stroke(ellipse(x, -112, 13), BRASS.base, 5) for x in (-24, 24)))
    lock = at(0, -124, at(0, 0, chain(220), turn=32) + at(0, 0, chain(220), turn=-32) + padlock()) if state == "locked" else ""
    return svg(*DOOR, at(130, 316, archway(92, 266, 30, TRIM) + clipped(opening, inside) + stroke(opening) + lock + at(0, -274, skull(), 0.85)))


def pedestal():
    return svg(200, 80, shaded("M-80 -12V14A80 20 0 0 0 80 14V-12Z", tinted(TRIM, TRIM.dark, 0.4), stroke("M-80 2A80 20 0 0 0 80 2", BRASS.base, 5), depth=4),
               shaded(ellipse(0, -13, 88, 22), TRIM, depth=4), stroke(ellipse(0, -13, 64, 13), TRIM.dark, 3), centred=True)


def ledge():
    corbels = [shaded(f"M{x - 22} 34h44l-8 32h-28Z", tinted(TRIM, WALL.base, 0.5), depth=3, outline=4) for x in range(40, 1080, 250)]
    joints = stroke("".join(f"M{x} 4v36" for x in range(40, 1080, 125)), TRIM.dark, 3)
    return svg(1080, 80, fade(box(0, 36, 1080, 44), INK, 0.5, 0), *corbels, shaded(rounded(4, 4, 1072, 36, 9), TRIM, joints, depth=5))


def beaten():
    tick = "M-18 2L-5 16L20 -15"
    return svg(130, 130, at(0, 0, crossed_swords(), 1.6), shaded(ellipse(0, 6, 33), GREEN, depth=4),
               at(0, 6, stroke(tick, INK, 16) + stroke(tick, WHITE, 9), 0.85), centred=True)


def plaque():
    return svg(232, 56, shaded(rounded(3, 3, 226, 50, 14), BRASS, depth=3, outline=4), fill(rounded(10, 10, 212, 36, 9), SLATE.dark), slices="24 20 24 20")


def draw(out):
    out.picture("hall/backdrop", backdrop())
    out.picture("hall/floor", ledge())
    out.picture("hall/alcove_locked", alcove(tinted(TRIM, WALL.dark, 0.45), SLATE, "#191530", "#39325e"))
    out.picture("hall/alcove_open", alcove(BRASS, RED, "#7a2440", "#f0783c", YELLOW.light))
    out.picture("hall/alcove_beaten", alcove(TRIM, GREEN, "#263a52", "#4f7f88"))
    out.picture("hall/bars", bars())
    out.picture("hall/lock", svg(80, 104, padlock(), centred=True))
    out.picture("hall/beaten", beaten())
    out.picture("hall/pedestal", pedestal())
    out.picture("hall/plaque", plaque())
    for state in ("closed", "open", "locked"):
        out.picture(f"hall/door_{state}", door(state))
