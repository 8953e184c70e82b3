"""Small signs that decorate equipment and make up skill icons. Each fills an icon when drawn at full size."""
from kit import motifs as m
from kit.icon import LINE, WHITE, around, bead, flat, gleam, line, paired, part, place, rod, star_path
from kit.motifs import GOLD
from kit.palette import BLUE, BONE, GREEN, ICE, INK, LEATHER, ORANGE, PINK, STEEL, TEAL, WOOD
from kit.svg import ellipse, fill, stroke


def wire(path, shades, width=11):
    """A figure of several crossing lines under one outline."""
    return stroke(path, INK, width + 2.6 * LINE) + stroke(path, shades.base, width) + stroke(path, shades.light, width * 0.35)


def acorn():
    return (rod("M0-34Q2-46 10-50", LEATHER, 8) + part("M-34-8H34Q36 38 0 54Q-36 38-34-8Z", ORANGE)
            + part("M-44 0Q-42-38 0-38Q42-38 44 0Q0 10-44 0Z", WOOD))


def fang(shades=BONE):
    return part("M-26-46H26Q36 16-18 54Q-4 4-26-46Z", shades)


def leaf(shades=GREEN):
    return part("M-36 42C-58-14-10-46 46-50C50 8 22 54-36 42Z", shades, line("M-40 46L22-22M-14 18L14 18M0 2V-20", shades.dark, 4))


def clover():
    return around(4, place(part(m.HEART, GREEN, depth=8), y=-26, scale=0.55), start=45)


def sun(shades=GOLD):
    return part(star_path(10, 55, 35), ORANGE, depth=3) + bead(0, 0, 30, shades)


def moon(shades=GOLD):
    return part("M12-49A50 50 0 1 0 48 16A38 38 0 0 1 12-49Z", shades)


def anchor():
    return wire("M0-28V46M-20-14H20M-40 14Q-34 46 0 46Q34 46 40 14" + ellipse(0, -39, 11), STEEL)


def shell():
    return part("M-16 46L-18 32C-70 4-54-44 0-46C54-44 70 4 18 32L16 46Z", PINK, line("M0 34V-46M-8 34L-32-36M8 34L32-36", PINK.dark, 4))


def snowflake(shades=ICE):
    arm = "M0 0V-48M-13-41L0-28L13-41"
    return around(6, stroke(arm, INK, 16)) + around(6, stroke(arm, shades.base, 9)) + around(6, stroke(arm, shades.light, 4))


def rune(shades=TEAL):
    return wire("M0-50V50M0-28L30 0L0 28L-30 0ZM-16-44H16M-16 44H16", shades, 10)


def ankh():
    return wire("M0 50V-4C-44-40-8-50 0-50C8-50 44-40 0-4M-30 4H30", GOLD, 13)


def scarab():
    return (paired(wire("M20-8L44-24M24 12H48M20 28L40 46", GOLD, 6)) + bead(0, -30, 17, GOLD)
            + part(ellipse(0, 12, 30, 38), TEAL, line("M0-6V50M-30-4Q0-12 30-4", INK, 4)))


def eye(iris=BLUE):
    return part("M-54 0Q0-62 54 0Q0 62-54 0Z", BONE, flat(ellipse(0, 0, 24), iris.base), fill(ellipse(0, 0, 8, 16), INK), fill(ellipse(-9, -9, 5), WHITE))


def paw(shades=GOLD):
    toes = paired(part(ellipse(16, -30, 13, 18), shades, depth=3), part(ellipse(41, -4, 12, 16), shades, depth=3))
    return toes + part("M0-6C16-6 20 10 30 20C42 42 16 48 0 42C-16 48-42 42-30 20C-20 10-16-6 0-6Z", shades)


def feather(shades=BONE):
    return place(m.wing(shades), x=-50, y=30, scale=1.85)


def swirl(shades=ICE):
    return wire("M2 2C14 0 12-18-2-18C-26-16-26 22 2 24C42 24 42-40-2-42C-36-42-52-10-44 18Q-36 40-14 46", shades)


def wave(shades=BLUE):
    return part("M-52 46C-52-16-22-48 14-46C44-44 56-14 40 2Q34-16 18-12C-4-4 8 36 52 30V46Z", shades,
                fill("M-36-22Q0-70 56-36V6L34 2L22-10Q22-26 6-22Q0-36-14-24Q-24-32-36-22Z", WHITE), line("M-30 36Q-30 6-14-8", shades.light, 5))


def cloud(shades=STEEL):
    return part("M-32 24C-60 24-58-12-34-12C-34-42 8-48 18-22C42-34 50-8 44-2C62 6 52 24 36 24Z", shades)


def comet(tail=ORANGE, rock=GOLD):
    return place(m.flame(tail), turn=42, scale=1.05, x=2, y=-2) + bead(-13, 15, 23, rock)


def orb(shades):
    return part(ellipse(0, 0, 46), shades, fill(ellipse(8, 12, 24), shades.light, 0.45), gleam("M-31-8Q-27-27-8-31", 7), depth=7)


def crystals(shades):
    return paired(place(m.crystal(shades), x=28, y=14, turn=24, scale=0.66)) + m.crystal(shades)
