"""The pictures that effects share. What flies points right; what grows stands on its pivot.

Light is painted with a deep rim and a white heart rather than added, so that it shows on snow as well as in a cave.
"""
import functools
import math
import random

from kit import motifs, palette
from kit.icon import WHITE, around, blurred, place, polar, regular_path, star_path, twinkle
from kit.palette import BLUE, BONE, BRASS, FOREST, ICE, INK, ORANGE, PURPLE, RED, SHADOW, SLATE, WOOD, YELLOW, Shades, mix
from kit.svg import clipped, ellipse, fill, glow, gradient, group, polygon, rounded, shaded, stroke
from scenery import nature
from scenery.paint import fade, scallop

from .timeline import Art

SAND = Shades("#fbe6b0", "#e3b56c", "#b07c45")
ACID = Shades("#f0ff8a", "#a8e61e", "#4f9a1e")
BLOOD = Shades("#ff6f70", "#d61f3c", "#84122e")
FROST = Shades("#e6fbff", "#6fd0fa", "#2f7fd6")
SMOKE = Shades("#ffffff", "#e4e0ee", "#aaa3c4")
COLOR_NAMES = {shades: name.lower() for name, shades in {**vars(palette), **globals()}.items() if isinstance(shades, Shades)}
SOFT = 0.5


def shape(width, height, rise=0, detail=1):
    """Turns a function that draws into one that gives `Art`, named after it and its colours."""
    def decorate(draw):
        @functools.cache
        def art(*colors):
            return Art("_".join([draw.__name__, *(COLOR_NAMES[shades] for shades in colors)]), width, height, draw(*colors), rise, detail)
        return art
    return decorate


def lit(path, shades, spread=7):
    """A shape made of light."""
    return blurred(spread, stroke(path, shades.base, spread * 1.5, 0.8)) + fill(path, shades.base) + stroke(path, shades.dark, 2, 0.7)


@shape(200, 200, detail=SOFT)
def halo(shades):
    return glow(0, 0, 100, shades.base) + glow(0, 0, 52, shades.light, 0.9)


@shape(200, 200, detail=SOFT)
def gloom():
    return glow(0, 0, 100, SHADOW.dark) + glow(0, 0, 80, "#120a24")


@shape(300, 300)
def ring(shades):
    circle = ellipse(0, 0, 124)
    return blurred(6, stroke(circle, shades.base, 22, 0.8)) + stroke(circle, shades.base, 12) + stroke(circle, shades.light, 5)


@shape(320, 320)
def flash(shades):
    spikes = polygon([polar(reach, index * 18 + 6) for index, reach in enumerate((140, 44, 92, 46, 126, 40, 84, 48, 136, 42, 98, 44, 122, 46, 80, 42, 132, 46, 96, 42))])
    return lit(spikes, shades, 5) + place(fill(spikes, shades.light), scale=0.74) + place(fill(spikes, WHITE), scale=0.48)


@shape(100, 24)
def streak(shades):
    body = "M-46 0L28 -7Q44 0 28 7Z"
    return fill(body, shades.base) + stroke(body, shades.base, 3) + fill("M-20 0L27 -3.5Q35 0 27 3.5Z", mix(shades.light, WHITE, 0.6))


@shape(72, 72)
def glint(shades):
    return glow(0, 0, 30, shades.base, 0.8) + twinkle(0, 0, 34, shades.base) + twinkle(0, 0, 24)


@shape(180, 160)
def puff(shades):
    dice = random.Random(4)
    body = scallop(0, 0, 70, 60, dice, 8)
    return clipped(body, fill(body, shades.dark), fill(scallop(-8, -11, 66, 55, dice, 8), shades.base), fill(scallop(-22, -28, 34, 24, dice, 7), shades.light))


@shape(340, 460)
def crescent(shades):
    return (lit("M-110 -200C200 -170 200 170 -110 200C90 120 90 -120 -110 -200Z", shades)
            + fill("M-60 -186C186 -130 186 130 -60 186C126 110 126 -110 -60 -186Z", shades.light) + fill("M0 -160C158 -96 158 96 0 160C130 84 130 -84 0 -160Z", WHITE)
            + stroke("M-70 -130C40 -70 40 70 -70 130M-60 -70Q0 0 -60 70", shades.base, 5, 0.6))


@shape(460, 100)
def gash(shades):
    return lit("M-210 8Q0 -52 210 8Q0 26 -210 8Z", shades, 6) + fill("M-160 2Q0 -28 160 2Q0 6 -160 2Z", WHITE)


@shape(130, 170, rise=60)
def flame(shades):
    tongue = "M0 8C-44 8 -52 -30 -32 -62Q-28 -46 -18 -44C-26 -84 -2 -96 4 -130C26 -104 22 -84 22 -66Q32 -70 34 -82C60 -40 46 8 0 8Z"
    return (blurred(4, fill(tongue, shades.base, 0.7)) + gradient(tongue, shades.dark, shades.base, shades.base)
            + place(fill(tongue, shades.light), scale=0.7) + place(fill(tongue, mix(shades.light, WHITE, 0.7)), scale=0.38))


def _comet(shades):
    tail = "M0 -56C-50 -60 -90 -40 -150 -52Q-120 -30 -96 -26Q-150 -22 -206 2Q-140 8 -108 22Q-130 34 -164 44C-90 50 -50 60 0 56A56 56 0 0 0 0 -56Z"
    return (blurred(8, fill(tail, shades.base)) + gradient(tail, shades.dark, shades.base, shades.base, across=True)
            + place(fill(tail, shades.light), scale=0.72, x=6) + place(fill(tail, WHITE), scale=0.42, x=12))


@shape(460, 170)
def comet(shades):
    return _comet(shades)


@shape(460, 170)
def meteor():
    seams = "M-30 -14L-8 -6L2 -30M-8 -6L0 16L26 12M0 16L-14 32"
    return _comet(ORANGE) + place(shaded(regular_path(8, 44, 10), Shades("#9a6a60", "#63404a", "#3c2a3c"), stroke(seams, ORANGE.base, 6), stroke(seams, YELLOW.light, 2), outline=3), x=6)


@shape(130, 120)
def boulder(shades):
    return shaded("M-56 -8L-34 -46L14 -54L52 -26L58 18L24 52L-32 46Z", shades, fill("M-34 -46L14 -54L22 -24L-20 -12L-56 -8Z", shades.light),
                  stroke("M22 -24L30 14L58 18M30 14L12 34", shades.dark, 3), depth=8)


@shape(120, 280, rise=125)
def spike(shades):
    body = "M-40 0L-46 -90L0 -256L44 -110L38 0Q0 12 -40 0Z"
    return (gradient(body, shades.light, shades.base) + fill("M0 -256L44 -110L38 0L10 6L14 -100Z", shades.dark, 0.75)
            + fill("M0 -256L-46 -90L-26 -104Z", WHITE, 0.6) + stroke("M-46 -90L-26 -104L14 -100L44 -110M-26 -104L-20 2", shades.light, 2) + stroke(body, mix(shades.dark, INK, 0.5), 4))


@shape(64, 120)
def shard(shades):
    return motifs.crystal(shades)


@shape(84, 120)
def drop(shades):
    return motifs.drop(shades)


@shape(124, 124)
def star():
    return motifs.star()


@shape(110, 110)
def cross(shades):
    return glow(0, 0, 55, shades.light, 0.7) + fill(motifs.CROSS, shades.base) + stroke(motifs.CROSS, WHITE, 7)


@shape(104, 112)
def chevron(shades):
    """Points up."""
    return motifs.arrow_up(shades)


@shape(116, 124)
def heater(shades):
    return motifs.shield(shades, BRASS, place(fill(star_path(4, 26, 9), BRASS.light), y=-2))


@shape(116, 124)
def broken_shield():
    split = "M4 -60L-10 -22L12 -4L-8 22L2 60"
    halves = [place(clipped(f"{split}H{side * 70}V-60Z", motifs.shield(PURPLE), clipped(motifs.SHIELD, stroke(split, INK, 7))), x=side * 5, turn=side * 5) for side in (-1, 1)]
    return "".join(halves)


@shape(76, 148)
def sword(shades):
    """Points up."""
    return motifs.sword(shades)


@shape(170, 44)
def arrow():
    return place(motifs.arrow(feathers=palette.GREEN), turn=90, scale=1.15)


@shape(100, 110)
def bomb():
    return stroke("M8 -30Q14 -48 30 -42", WOOD.light, 6) + shaded(rounded(-8, -36, 24, 18, 4), BRASS, depth=2, outline=4) + shaded(ellipse(0, 12, 38), SLATE) + twinkle(32, -40, 14, YELLOW.base)


@shape(84, 84)
def snowflake():
    arm = "M0 0V-34M-10 -28L0 -18L10 -28"
    return around(6, stroke(arm, FROST.dark, 9)) + around(6, stroke(arm, WHITE, 4.5))


@shape(64, 64)
def bubble(shades):
    return fill(ellipse(0, 0, 26), shades.base, 0.55) + stroke(ellipse(0, 0, 26), shades.dark, 4) + stroke("M-16 -5Q-14 -15 -4 -17", WHITE, 5)


@shape(70, 44)
def leaf(shades):
    return shaded("M-30 0Q-4 -32 30 0Q-4 32 -30 0Z", shades, stroke("M-28 0H16", shades.dark, 2), depth=3, outline=3)


@shape(340, 130)
def splat(shades):
    pool = scallop(0, 0, 136, 38, random.Random(2), 13)
    return fill(pool, shades.base) + stroke(pool, shades.dark, 5) + fill(ellipse(-26, -8, 64, 15), shades.light)


@shape(520, 170)
def fissure(shades):
    crack = "M0 -26L62 -30L88 -6L150 -22L238 6L152 -4L86 20L58 0L0 26Z"
    cracks = [place(fill(crack, mix(shades.dark, INK, 0.7)), place(fill(crack, shades.base), scale=0.62), turn=turn, scale=size)
              for turn, size in ((0, 1), (52, 0.8), (118, 0.85), (176, 1), (232, 0.8), (304, 0.85))]
    return glow(0, 0, 230, shades.base, 0.6, 76) + group(*cracks, glow(0, 0, 90, shades.light), transform="scale(1 0.4)")


@shape(220, 440, rise=200, detail=SOFT)
def pillar(shades):
    return blurred(7, fade("M-84 -400H84V-10Q0 14 -84 -10Z", shades.base, 0, 0.45, 0.8), fade("M-42 -380H42V0H-42Z", shades.light, 0, 0.5, 0.85))


@shape(340, 340)
def sigil(shades):
    lines = ellipse(0, 0, 150) + ellipse(0, 0, 120) + regular_path(4, 120) + regular_path(4, 120, 45) + ellipse(0, 0, 52)
    return (glow(0, 0, 168, shades.base, 0.5) + stroke(lines, shades.base, 11) + stroke(lines, mix(shades.light, WHITE, 0.5), 4)
            + around(12, fill("M0 -145L7 -135L0 -125L-7 -135Z", WHITE)))


@shape(640, 640, detail=SOFT)
def rays(shades):
    beam = group(fade("M-40 0H40L0 310Z", shades.base, 0, 0.7, 1), transform="translate(0 -310)")
    return around(12, beam) + glow(0, 0, 220, shades.light, 0.9)


@shape(220, 460, rise=205)
def lightning(shades):
    bolt = "M-26 -410H34L2 -304L54 -310L-6 -178L36 -184L0 0L-2 -132L-50 -124L-6 -258L-58 -250Z"
    forks = "M-30 -254L-74 -200L-60 -176L-88 -130M20 -180L66 -130L54 -104L82 -66"
    return stroke(forks, shades.base, 9) + stroke(forks, WHITE, 3) + lit(bolt, shades) + stroke("M4 -400L-26 -276L22 -286L-22 -152L14 -160L1 -40", WHITE, 8)


@shape(340, 340)
def swirl(shades):
    arm = fill("M0 -150C90 -150 160 -70 146 24C130 -60 80 -118 0 -150Z", shades.base) + fill("M20 -146C96 -136 148 -76 147 -6C132 -72 90 -122 20 -146Z", shades.light)
    return around(3, arm) + place(around(3, arm, start=60), scale=0.64) + place(around(3, arm), scale=0.34)


@shape(110, 110)
def spiral(shades):
    coil = polygon([polar(3 + step * 0.82, step * 16) for step in range(50)])[:-1]
    return stroke(coil, INK, 14) + stroke(coil, shades.base, 8) + stroke(coil, shades.light, 2.5)


@shape(80, 116)
def question():
    mark = "M-20 -20C-20 -48 24 -48 22 -20C20 -4 0 -6 0 12M0 37v1"
    return stroke(mark, INK, 22) + stroke(mark, palette.PINK.light, 13)


@shape(340, 190)
def jaw():
    """The upper one."""
    teeth = [shaded(f"M{x - 21} {y}Q{x - 14} {y + length * 0.7:g} {x} {y + length}Q{x + 14} {y + length * 0.7:g} {x + 21} {y}Z", BONE, depth=4)
             for x, y, length in ((-62, -46, 62), (-21, -54, 58), (21, -54, 58), (62, -46, 62), (-108, -30, 112), (108, -30, 112))]
    return "".join(teeth) + shaded("M-156 6Q-130 -84 0 -86Q130 -84 156 6Q110 -44 0 -44Q-110 -44 -156 6Z", BLOOD)


@shape(180, 320, rise=145)
def bramble():
    thorn = shaded("M0 -12L40 -14L0 14Z", BONE, depth=2, outline=4)
    thorns = [place(thorn, x=x, y=y, turn=turn, scale=size) for x, y, turn, size in (
        (26, -46, -10, 1), (-14, -88, 205, 1), (24, -130, -24, 0.9), (-22, -170, 200, 0.85), (4, -210, -20, 0.7), (-24, -236, 215, 0.6))]
    return "".join(thorns) + shaded("M-34 0Q-4 -70 -22 -140Q-44 -230 4 -294Q-8 -224 20 -156Q42 -90 34 0Q0 12 -34 0Z", FOREST, stroke("M4 -10Q16 -80 -4 -150", FOREST.dark, 3))


@shape(440, 440)
def web():
    threads = "".join("M0 0L{:.0f} {:.0f}".format(*polar(210, spoke * 40)) for spoke in range(9))
    for reach in (44, 88, 132, 178):
        threads += f"M0 {-reach}" + "".join("Q{:.0f} {:.0f} {:.0f} {:.0f}".format(*polar(reach * 0.78, spoke * 40 + 20), *polar(reach, spoke * 40 + 40)) for spoke in range(9))
    return stroke(threads, SLATE.base, 10, 0.7) + stroke(threads, WHITE, 5)


@shape(520, 420, rise=185)
def breaker():
    """Rolls to the left."""
    dice = random.Random(3)
    body = "M-230 0Q-70 -20 -50 -140Q-50 -230 -130 -226Q-170 -220 -180 -190C-230 -300 -110 -370 0 -330C130 -280 140 -70 246 0Q0 30 -230 0Z"
    currents = stroke("M-60 -10Q20 -90 0 -200Q-20 -280 -100 -280M30 -6Q80 -100 50 -210M120 -10Q122 -50 108 -100", BLUE.light, 9, 0.7)
    foam = "".join(scallop(x, y, size, size * 0.85, dice, 7) for x, y, size in (
        (-184, -206, 26), (-186, -256, 36), (-150, -306, 42), (-92, -332, 40), (-32, -332, 32), (18, -312, 22), (-200, -8, 24), (-154, -14, 28), (-108, -12, 20)))
    return gradient(body, "#5fe0e6", BLUE.base, BLUE.dark) + currents + stroke(body, BLUE.dark, 5) + stroke(foam, FROST.base, 8) + fill(foam, WHITE)


@shape(130, 190)
def spirit(shades):
    body = "M-40 -30C-40 -84 40 -84 40 -30C40 10 30 44 -6 76Q2 52 -8 44Q-16 56 -32 58Q-22 40 -30 26Q-40 0 -40 -30Z"
    return (blurred(6, fill(body, shades.base)) + gradient(body, WHITE, shades.light, shades.base) + stroke(body, shades.dark, 3)
            + fill(ellipse(-15, -36, 7, 11) + ellipse(15, -36, 7, 11) + ellipse(0, -10, 6, 8), SHADOW.dark))


@shape(300, 300)
def black_sun():
    return lit(star_path(16, 132, 92), PURPLE, 5) + fill(star_path(16, 112, 88), palette.PINK.light) + fill(ellipse(0, 0, 88), WHITE) + fill(ellipse(2, 2, 84), "#170e2c")


@shape(320, 320)
def dome(shades):
    cells = "".join(place(stroke(regular_path(6, 34), shades.light, 2.5, 0.45), x=column * 59 + row % 2 * 29.5, y=row * 51)
                    for row in range(-3, 4) for column in range(-3, 4) if math.hypot(column * 59 + row % 2 * 29.5, row * 51) > 95)
    ball = ellipse(0, 0, 142)
    return (clipped(ball, fill(ball, shades.base, 0.12), blurred(14, stroke(ball, shades.base, 36, 0.7)), cells) + blurred(4, stroke(ball, shades.base, 9))
            + stroke(ball, shades.light, 4) + stroke("M-112 -50Q-94 -96 -50 -113", WHITE, 9, 0.8))


@shape(250, 300, rise=130)
def ice_block():
    body = "M-96 0L-116 -110L-88 -216L-20 -268L66 -246L112 -150L98 0Q0 22 -96 0Z"
    return (fill(body, FROST.base, 0.45) + fill("M-88 -216L-20 -268L66 -246L40 -196L-52 -186Z", WHITE, 0.55) + fill("M66 -246L112 -150L98 0L54 8L40 -196Z", FROST.dark, 0.35)
            + stroke("M-88 -216L-52 -186L40 -196L66 -246M-52 -186L-62 6M40 -196L54 8", ICE.light, 3, 0.8) + stroke("M-92 -110L-76 -168M-30 -40L20 -110", WHITE, 7, 0.6) + stroke(body, FROST.dark, 5))


@shape(170, 100)
def ball_and_chain():
    links = "".join(stroke(ellipse(x, y, 11, 7), INK, 10) + stroke(ellipse(x, y, 11, 7), palette.STEEL.base, 4) for x, y in ((8, 18), (27, 25), (46, 24), (65, 16)))
    return links + shaded(ellipse(-38, 4, 40), motifs.IRON, stroke("M-64 -4Q-60 -20 -46 -24", WHITE, 5, 0.7))


@shape(130, 170, rise=70)
def toadstool():
    return place(nature.mushroom(palette.PINK), scale=1.25)


@shape(170, 130)
def horn():
    body = "M-74 -22Q-30 26 34 -44Q74 -34 72 10Q-20 84 -78 -8Z"
    return shaded(body, BONE, stroke("M-36 -20L-50 40M22 -44Q56 -24 56 34", BRASS.base, 11)) + place(shaded(ellipse(0, 0, 13, 35), BRASS, depth=3), x=56, y=-17, turn=-36)


@shape(110, 110)
def anger():
    vein = "M12 -42Q12 -12 42 -12"
    return around(4, stroke(vein, INK, 19)) + around(4, stroke(vein, RED.base, 11))


@shape(330, 300)
def wing():
    """A right wing whose root is the pivot."""
    feathers = [place(shaded("M0 0Q60 -30 150 -8Q110 26 0 12Z", Shades(WHITE, BONE.light, "#d9cfe6"), depth=4, outline=4), turn=turn, scale=size)
                for turn, size in ((22, 0.62), (2, 0.78), (-18, 0.94), (-40, 1.1))]
    return "".join(feathers) + shaded("M-6 14Q-8 -30 56 -62Q60 -40 48 -32Q64 -26 52 -10Q60 4 40 8Q30 26 -6 14Z", BRASS, depth=4, outline=4)


@shape(112, 112)
def coin():
    return motifs.coin()


@shape(120, 110)
def diamond():
    return motifs.diamond()
