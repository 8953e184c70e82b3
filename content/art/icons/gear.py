"""Jewellery, weapons and off-hands. Each kind takes a look and a grade from 0 (homespun) to 3 (legendary)."""
from kit import motifs as m
from kit.icon import around, bead, gleam, line, paired, part, place, polar, regular_path, rod, star_path
from kit.palette import BONE, INK, LEATHER, STEEL, STONE, WOOD
from kit.svg import ellipse, fill, rounded

from . import emblems as e
from .looks import plain


def cord(look, grade):
    if grade == 0:
        return rod("M0 4C-52-22-36-50 0-50C36-50 52-22 0 4", LEATHER, 4)
    links = [polar(1, angle) for angle in range(0, 360, 24)]
    return "".join(bead(x * 33, y * 25 - 23, 6, look.trim) for x, y in links)


def amulet(look, grade):
    if grade == 0:
        return cord(look, grade) + look.badge(0, 22, 0.6)
    setting = (ellipse(0, 0, 31), regular_path(6, 35), star_path(8, 38, 29))[grade - 1]
    return (cord(look, grade) + paired(look.ornament(22, 20, 0.85))
            + place(part(setting, look.metal, fill(ellipse(0, 0, 23), look.cloth.dark)), y=18) + look.badge(0, 18, 0.46))


def pendant(look, grade):
    drops = paired(place(m.crystal(look.jewel), x=30, y=36, scale=0.24)) if grade >= 2 else ""
    return cord(look, grade) + paired(look.ornament(16, 16, 0.9, 10)) + drops + bead(0, -2, 8, look.trim) + look.badge(0, 26, 0.54)


def ring(look, grade):
    hoop = rod(ellipse(0, 16, 30), look.metal, 11 + grade)
    setting = (rounded(-18, -16, 36, 32, 10), rounded(-25, -22, 50, 44, 10), regular_path(6, 29, 30), star_path(8, 33, 25))[grade]
    return hoop + paired(look.ornament(18, -14, 0.85)) + place(part(setting, look.trim, depth=3), y=-20) + look.badge(0, -20, 0.3 + grade * 0.04)


def band(look, grade):
    studs = paired(bead(*polar(31, 105), 5, look.jewel)) if grade >= 2 else ""
    return place(place(rod(ellipse(0, 0, 31), look.trim if grade else look.metal, 8), studs, y=17), paired(look.ornament(12, -12, 0.85, 12)),
                 look.badge(0, -24, 0.36 + grade * 0.05), turn=24)


def grip(look):
    return rod("M0 30V56", look.cloth, 9) + line("M-4 42L4 39M-4 50L4 47", INK, 2) + bead(0, 61, 8, look.trim)


def slanted(*body):
    return place(*body, turn=45)


def hilted(look, grade, edge):
    steel = STEEL if look.metal in (WOOD, STONE) else look.metal
    groove = line("M0-44V14", look.jewel.light, 4) if grade == 3 else ""
    return slanted(grip(look), part(edge, steel, fill("M0-80H40V30H0Z", steel.dark, 0.35), groove, depth=2.5), paired(look.ornament(13, 28, 0.75, 10)),
                   part(rounded(-22, 20, 44, 13, 6), look.trim, depth=2), look.badge(0, 26, 0.24 if grade >= 2 else 0.12))


def sword(look, grade):
    edges = ("M0-62L11-48V24H-11V-20L-6-24L-11-28V-48Z", "M-10 24Q-2-30-14-72Q30-44 17-8L10 24Z", "M0-74L16-50L11-8L17 2L11 24H-11L-17 2L-11-8L-16-50Z",
             "M0-77L19-48L14-36L19-24L14-12L20 6L12 24H-12L-20 6L-14-12L-19-24L-14-36L-19-48Z")
    return hilted(look, grade, edges[grade])


def dagger(look, grade):
    return hilted(look, grade, "M-12 24Q-18 4-9-10Q-14-34 2-58Q4-38 13-26Q18-12 11 2Q16 12 12 24Z")


def mace(look, grade):
    spikes = around(8, place(m.crystal(look.jewel), y=-25, scale=0.3) if grade >= 2 else part("M-8-20L0-38L8-20Z", look.trim, depth=2), start=22)
    return slanted(rod("M0-10V40", WOOD, 9), grip(look), place(spikes, part(ellipse(0, 0, 25), look.metal), bead(0, 0, 9, look.jewel), y=-28))


def staff(look, grade):
    shaft = rod("M0-16Q6 10-1 30T1 66", WOOD, 9) if grade < 2 else rod("M0-16V62", look.cloth, 9) + bead(0, 65, 8, look.trim)
    heads = (rod("M0-10C-34-24-20-62 4-60Q22-56 20-42", WOOD, 9), paired(rod("M0-8Q26-14 24-38", look.trim, 6)),
             paired(rod("M0-8C32-14 32-46 16-58", look.trim, 6)), rod(ellipse(0, -36, 27), look.trim, 6))
    return slanted(shaft, paired(look.ornament(8, -4, 0.8, 22)), heads[grade], part(rounded(-10, -10, 20, 14, 5), look.trim, depth=2),
                   place(look.badge(0, 0, 0.3 if grade == 0 else 0.42), y=-36, turn=-45))


def bow(look, grade):
    limbs = ("M0-30Q44-30 60 20Q36-14 0-15Z", "M0-31Q38-32 50 6Q54 18 68 14Q58 32 43 20Q30-16 0-15Z",
             "M0-31L28-32L52 2L70 16L55 25L42 14Q28-16 0-15Z", "M0-32Q18-26 30-38Q50-26 53 4L71 12Q60 30 44 19Q30-16 0-15Z")
    string = line("M-55 19H55", INK, 6) + line("M-55 19H55", BONE.light, 2.5)
    return place(string, paired(look.ornament(26, -22, 0.7, 8), part(limbs[grade], look.metal if grade else WOOD, depth=2.5)),
                 part(rounded(-14, -34, 28, 22, 6), look.trim, depth=2), bead(0, -23, 7, look.jewel) if grade else "", turn=-45, x=2, y=2, scale=0.92)


def shield(look, grade):
    outline = (ellipse(0, 0, 46), "M0-50C30-50 42-26 42 0C42 26 24 50 0 52C-24 50-42 26-42 0C-42-26-30-50 0-50Z", m.SHIELD,
               "M0-55L16-42L40-44L36-20L46-4Q38 36 0 56Q-38 36-46-4L-36-20L-40-44L-16-42Z")[grade]
    marks = line("M-20-60V60M0-60V60M20-60V60", look.cloth.dark) if grade == 0 else fill("M0-60H60V0H-60V60H0Z", look.cloth.dark, 0.4)
    rivets = around(8, fill(ellipse(0, -40, 2.5), INK)) if grade == 0 else ""
    boss = bead(0, 0, 14, look.metal) if look.flourish is plain else look.badge(0, -1, 0.46)
    return (paired(look.ornament(30, -18, 0.85))
            + place(part(outline, look.metal), place(part(outline, look.cloth, marks), scale=0.76), rivets, boss, scale=0.94))


def tome(look, grade):
    clasp = part(rounded(30, -18, 18, 16, 4), look.trim, depth=2) if grade else ""
    marker = part("M8 34H22V58L15 52L8 58Z", look.jewel, depth=2)
    return paired(look.ornament(28, -14, 0.9)) + place(m.book(look.cloth, place(look.emblem, scale=1.15)), clasp, marker, turn=-10, scale=0.84)


def orb(look, grade):
    stand = part("M-26 18Q0 34 26 18L14 38L30 52H-30L-14 38Z", look.trim, depth=3)
    return (paired(look.ornament(24, 22, 0.95)) + place(e.orb(look.jewel), y=-10, scale=0.86) + look.badge(2, -8, 0.3 + grade * 0.04)
            + gleam("M-27-17Q-23-33-7-37") + stand)
