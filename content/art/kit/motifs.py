"""Everyday things of the game's world, shared by the interface's and the atlases' icons."""
from .icon import WHITE, around, bead, flat, gleam, line, paired, part, place, polar, rod, star_path, twinkle
from .palette import (BLUE, BONE, BRASS, GREEN, ICE, INK, LEATHER, ORANGE, PARCHMENT, PURPLE, RED, SLATE, STEEL, WOOD, YELLOW,
                      Shades, mix)
from .svg import clipped, ellipse, fill, polygon, rounded

GOLD = Shades("#fff3a6", "#ffcb2e", "#d98a16")
IRON = Shades("#aab6d0", "#707d9f", "#484f70")
DIAMOND = Shades("#c9f6ff", "#4fcdfb", "#2486dc")

HEART = "M0 48C-30 26-52 6-52-16C-52-46-14-54 0-26C14-54 52-46 52-16C52 6 30 26 0 48Z"
SHIELD = "M0-52Q20-38 44-40C48 4 34 36 0 54C-34 36-48 4-44-40Q-20-38 0-52Z"
FLAME = "M-2-55C22-42 20-22 20-14Q30-18 31-30C58 4 42 52 0 52C-42 52-52 12-32-18Q-28-6-21-5C-26-26-2-32-2-55Z"
DROP = "M0-52C14-26 36-6 36 16A36 36 0 0 1-36 16C-36-6-14-26 0-52Z"
BOLT = "M-6-54H30L12-16H38L-20 56L-6 6H-32Z"
CROSS = "M-14-44H14V-14H44V14H14V44H-14V14H-44V-14H-14Z"
ARROW_UP = "M0-50L44-2H20V46H-20V-2H-44Z"


def heart(shades=RED):
    return part(HEART, shades, gleam("M-39-14Q-38-28-25-29", 6), depth=7)


def star(shades=GOLD):
    facets = around(5, fill("M0 0V-60L24-24Z", shades.dark, 0.35))
    return place(part(star_path(5, 55, 29), shades, facets), y=4)


def flame(outer=ORANGE, inner=YELLOW):
    return part(FLAME, outer, place(fill(FLAME, inner.base), y=20, scale=0.6), place(fill(FLAME, WHITE), y=34, scale=0.28))


def drop(shades=RED):
    return part(DROP, shades, gleam("M-22 20Q-24 8-16-4", 6), depth=6)


def bolt(shades=YELLOW):
    return part(BOLT, shades)


def cross(shades=GREEN):
    return part(CROSS, shades)


def arrow_up(shades=GREEN):
    return part(ARROW_UP, shades)


def burst(outer=ORANGE, inner=YELLOW, points=9):
    return part(star_path(points, 55, 32), outer, fill(star_path(points, 34, 19), inner.base), fill(ellipse(0, 0, 11), WHITE))


def shield(face=BLUE, rim=STEEL, *charge):
    return part(SHIELD, rim) + place(part(SHIELD, face, fill("M0-60H60V60H0Z", face.dark, 0.35)), scale=0.74) + "".join(charge)


def sword(blade=STEEL, guard=BRASS):
    """Point up, and long enough to fill an icon's diagonal."""
    edge = "M0-68L14-50L11 24H-11L-14-50Z"
    return (rod("M0 28V52", LEATHER, 9) + bead(0, 57, 8, guard)
            + part(edge, blade, fill("M0-70H20V30H0Z", blade.dark, 0.45), depth=2.5)
            + part("M-27 16Q0 25 27 16Q32 24 26 31Q0 36-26 31Q-32 24-27 16Z", guard, depth=3) + bead(0, 26, 6, RED))


def crossed_swords(blade=STEEL, guard=BRASS):
    return place(sword(blade, guard), turn=-42, scale=0.95) + place(sword(blade, guard), turn=42, scale=0.95)


def hammer(head=STEEL):
    return rod("M0-20V52", WOOD, 10) + part(rounded(-32, -50, 64, 36, 8), head, line("M-20-50V-14M20-50V-14", head.dark))


def wing(shades=BONE):
    """A right wing whose root is the origin."""
    return part("M0 8C-2-22 22-38 54-46Q56-30 42-22Q50-22 52-20Q48-6 34-4Q40-2 42 1Q34 12 22 9Q14 22 0 8Z", shades,
                line("M42-22L24-14M34-4L18-2", shades.dark), depth=3)


def boot(shades=LEATHER, cuff=BONE):
    return (part("M-28-36H14L13 4Q22 14 36 17Q50 22 48 42H-30Q-34 18-27 4Z", shades, line("M2-10H13M2 1H13M10 14L18 8"))
            + part(rounded(-33, 37, 84, 12, 5), SLATE, depth=2) + part(rounded(-35, -48, 56, 22, 8), cuff, depth=3))


def winged_boot(shades=BLUE):
    return place(boot(shades, BRASS), x=8, scale=0.9) + place(place(wing(), scale=-0.8, turn=80), x=-6, y=12)


def skull(shades=BONE, eyes=RED):
    head = "M0-44C30-44 44-26 44-4Q44 18 26 24V38Q26 46 18 46H-18Q-26 46-26 38V24Q-44 18-44-4C-44-26-30-44 0-44Z"
    eye = fill("M7 2L32-12Q36 14 19 14Q10 14 7 2Z", INK) + fill(ellipse(20, 4, 4.5), eyes.light)
    return part(head, shades, paired(eye), fill("M0 14L6 25H-6Z", INK), line("M-13 34V46M0 34V46M13 34V46"), depth=6)


def target(shades=RED):
    rings = [fill(ellipse(0, 0, radius), color) for radius, color in ((35, BONE.light), (23, shades.base), (11, BONE.light))]
    return part(ellipse(0, 0, 48), shades, *rings)


def arrow(head=STEEL, feathers=RED):
    """Point up."""
    return (paired(part("M0 34L13 44V64L0 54Z", feathers, depth=2)) + rod("M0-40V56", WOOD, 5)
            + part("M0-68L15-36L0-42L-15-36Z", head, depth=2.5))


def coin():
    face = fill(ellipse(0, 0, 35), GOLD.dark) + clipped(ellipse(0, 0, 35), fill(ellipse(3, 4, 35), mix(GOLD.base, GOLD.dark, 0.35)))
    crown = "M-19 15L-23-13L-10-3L0-20L10-3L23-13L19 15Z"
    stamp = place(fill(crown, BRASS.dark), x=2, y=4) + fill(crown, GOLD.light)
    return part(ellipse(0, 0, 50), GOLD, face, stamp, gleam("M-39-16Q-33-33-16-39"))


def diamond(shades=DIAMOND):
    outline = "M-30-38H30L54-10L0 50L-54-10Z"
    facets = (("M-30-38H0L-22-10H-54Z", shades.light), ("M0-38L22-10H-22Z", mix(shades.light, WHITE, 0.6)),
              ("M30-38L54-10H22Z", mix(shades.base, shades.dark, 0.4)), ("M22-10H54L0 50Z", shades.dark),
              ("M-22-10H22L0 50Z", mix(shades.base, shades.light, 0.4)))
    return fill(outline, shades.base) + "".join(fill(*facet) for facet in facets) + line(outline, width=3.5) + twinkle(-24, -20, 13)


def crystal(shades):
    outline = "M0-54L24-24L19 30L0 52L-19 30L-24-24Z"
    return (fill(outline, shades.base) + fill("M0-54L-6-18L-4 28L0 52L-19 30L-24-24Z", shades.light)
            + fill("M24-24L19 30L0 52L10 26L12-18Z", shades.dark) + line(outline, width=3.5))


def forge_stone():
    veins = "M-4-30L-12-8L8 2L0 30M-12-8L-30 0M8 2L28-8"
    return part("M-18-48L22-44L48-12L42 28L12 48L-32 42L-50 4L-40-28Z", IRON, fill("M-18-48L22-44L14-28L-26-22L-40-28Z", IRON.light),
                line(veins, RED.base, 14, 0.55), line(veins, ORANGE.base, 8), line(veins, YELLOW.light, 3), depth=7)


def ticket():
    paper = "M-52-30H52V-10A10 10 0 0 0 52 10V30H-52V10A10 10 0 0 0-52-10Z"
    perforation = "".join(line(f"M26 {y}v5", BRASS.light) for y in range(-24, 24, 11))
    return place(part(paper, RED, line(rounded(-35, -21, 52, 42, 5), BRASS.light), perforation,
                      place(fill(star_path(5, 16, 8), BRASS.light), x=-9, y=1)), turn=-22, scale=0.95)


def shards():
    return (place(crystal(BLUE), x=-27, y=8, turn=-28, scale=0.68) + place(crystal(ORANGE), x=28, y=10, turn=28, scale=0.64)
            + place(crystal(PURPLE), y=-4, scale=0.95) + part("M-30 22Q0 34 30 22L26 38Q0 50-26 38Z", BRASS, depth=3) + twinkle(-6, -22, 11))


def book(cover=PURPLE, *emblem):
    return (part(rounded(-40, -30, 80, 80, 9), cover) + part(rounded(-34, 26, 72, 17, 6), PARCHMENT, depth=2)
            + part(rounded(-42, -50, 84, 80, 9), cover, fill("M-50-60H-28V40H-50Z", cover.dark), line("M-28-50V30"))
            + part("M24-50H33Q42-50 42-41V-32Z", BRASS, depth=2) + part("M24 30H33Q42 30 42 21V12Z", BRASS, depth=2)
            + place(*emblem, x=6, y=-10, scale=0.45))


def helmet(metal=STEEL, plume=RED):
    return (part("M-8-26C-16-58 30-62 46-34Q30-42 22-36Q34-30 36-16Q18-30-8-26Z", plume, depth=3)
            + part("M0-34C28-34 41-14 41 8V40L14 52L0 44L-14 52L-41 40V8C-41-14-28-34 0-34Z", metal,
                   fill("M-30 6H30V20L9 26V54H-9V26L-30 20Z", SLATE.dark), gleam("M-29-10Q-24-22-14-25"), depth=6)
            + part("M-42-4Q0-12 42-4V7Q20 2 7 4L0 26L-7 4Q-20 2-42 7Z", BRASS, depth=2) + part(rounded(-6, -38, 12, 32, 5), BRASS, depth=2))


def clock(rim=BRASS):
    ticks = "".join(fill(ellipse(*polar(28, 90 * index), 3), WOOD.base) for index in range(4))
    return part(ellipse(0, 0, 50), rim) + part(ellipse(0, 0, 37), BONE, ticks, depth=3) + line("M0-20V0L15 10", INK, 6)


def hourglass(sand=GOLD):
    glass = "M-26-42H26Q28-12 6 0Q28 12 26 42H-26Q-28 12-6 0Q-28-12-26-42Z"
    return (part(glass, ICE, fill("M-24-22H24L2 2V20L30 42H-30L-2 20V2Z", sand.base), depth=3)
            + part(rounded(-36, -53, 72, 14, 6), WOOD, depth=2) + part(rounded(-36, 39, 72, 14, 6), WOOD, depth=2))


def flask(liquid=RED):
    glass = "M-12-36H12V-20C52-4 46 52 0 52C-46 52-52-4-12-20Z"
    return (part(rounded(-10, -54, 20, 18, 4), WOOD, depth=2)
            + part(glass, ICE, fill("M-50 6Q-22-4 0 6T50 4V60H-50Z", liquid.base), fill("M-50 30Q10 56 40 8V60H-50Z", liquid.dark),
                   fill(ellipse(8, 20, 5), liquid.light), gleam("M-27 20Q-28 2-15-6"))
            + part(rounded(-18, -41, 36, 11, 5), ICE, depth=2))


def banner(cloth=RED, *charge):
    return (part("M-34-42H34V48L0 30L-34 48Z", cloth, line("M-26-42V35L0 21L26 35V-42", BRASS.light)) + rod("M-42-43H42", WOOD, 8)
            + paired(bead(45, -43, 7, BRASS)) + place(*charge, y=-8, scale=0.38))


def spark(shades=PURPLE):
    return part("M0-54Q9-9 54 0Q9 9 0 54Q-9 9-54 0Q-9-9 0-54Z", shades, twinkle(0, 0, 24), depth=3)


def triangle(color=WHITE):
    """Points right."""
    return flat(polygon([(-22, -32), (32, 0), (-22, 32)]), color)
