"""Sky, stone and plants. Every prop stands on its origin; those that take `dice` differ each time."""
import math

from kit.palette import BONE, FOREST, GREEN, ORANGE, RED, STONE, WOOD, YELLOW, Shades, mix
from kit.svg import clipped, ellipse, fill, glow, gradient, group, polygon, stroke

from .paint import WHITE, at, blob, edge_of, limb, scallop, solid, twinkle

SNOW = Shades(WHITE, "#f0f7ff", "#b7cdee")
LEAF = Shades("#bdea6c", "#72c248", "#3d9147")


def sun(color, radius=50):
    return (glow(0, 0, radius * 6, color, 0.65) + fill(ellipse(0, 0, radius * 1.7), color, 0.22)
            + fill(ellipse(0, 0, radius * 1.3), color, 0.35) + fill(ellipse(0, 0, radius), mix(color, WHITE, 0.7)))


def moon(color, radius=80):
    craters = [fill(ellipse(x * radius, y * radius, size * radius), color, 0.5)
               for x, y, size in ((0.3, -0.35, 0.2), (-0.35, 0.2, 0.26), (0.4, 0.4, 0.13), (-0.2, -0.55, 0.09))]
    return sun(color, radius) + "".join(craters)


def cloud(dice, light=WHITE, shade="#cfe4fa"):
    puffs = [(x + dice.uniform(-8, 8), size * dice.uniform(0.85, 1.15))
             for x, size in ((-150, 20), (-112, 34), (-62, 52), (2, 66), (66, 46), (114, 32), (150, 18))]
    body = "".join(ellipse(x, -size * 0.75, size * 1.1, size) for x, size in puffs) + ellipse(0, -8, 185, 16)
    lit = "".join(ellipse(x - 7, -size * 0.95 - 5, size * 1.1, size * 0.88) for x, size in puffs)
    return clipped(body, fill(body, shade), fill(lit, light))


def smoke(dice, size, shades):
    body = scallop(0, 0, size * 1.25, size * 0.8, dice)
    return clipped(body, fill(body, shades.dark), fill(scallop(-size * 0.05, -size * 0.18, size * 1.3, size * 0.78, dice), shades.base),
                   fill(scallop(-size * 0.35, -size * 0.45, size * 0.7, size * 0.36, dice), shades.light, 0.6))


def birds(color):
    bird = stroke("M-14 -3Q-6 -9 0 1Q6 -9 14 -3", color, 3)
    return bird + at(38, -20, bird, 0.75, -10) + at(58, 12, bird, 0.6, 8)


def mountain(dice, shades, snow=None, width=260, height=300):
    def slope(end):
        return [(end * (step / 6) ** 1.15 + dice.uniform(-9, 9), -height * (1 - step / 6) + (step % 2) * 14) for step in range(1, 6)] + [(end, 0)]

    peak = (0, -height)
    body = polygon([*slope(-width)[::-1], peak, *slope(width), (width, 60), (-width, 60)])
    spine = [(step * 7 + (-1) ** step * dice.uniform(8, 26), -height * (1 - step / 6)) for step in range(1, 8)]
    shade = polygon([peak, *spine, (width + 20, 70), (width + 20, -height)])
    gullies = "".join(polygon([(x, y), (x - 22, y + 46), (x - 14, y + 60), (x - 48, y + 120), (x + 4, y + 62), (x - 2, y + 44)])
                      for x, y in ((-width * 0.16, -height * 0.62), (-width * 0.42, -height * 0.42)))
    marks = [fill(body, shades.light), fill(gullies, shades.base), fill(shade, shades.dark), at(width * 0.3, 30, fill(gullies, shades.base), flip=True)]
    if snow:
        hem = [(x, -height * 0.62 + (-1) ** i * dice.uniform(6, 26)) for i, x in enumerate(range(-200, 201, 25))]
        cap = polygon([(-200, -height), *hem, (200, -height)])
        marks.append(clipped(cap, fill(cap, snow.light), fill(shade, snow.dark)))
    return clipped(body, *marks)


def foliage(dice, shades, clumps):
    """Clumps of leaves as (x, y, radius), back to front."""
    outlines = [scallop(x, y, size, size * 0.8, dice, 12) for x, y, size in clumps]
    art = [stroke("".join(outlines), edge_of(shades), 6)]
    for (x, y, size), outline in zip(clumps, outlines):
        flecks = [at(x + dice.uniform(-0.6, 0.6) * size, y + dice.uniform(-0.2, 0.45) * size,
                     fill("M-7 0Q0 -7 7 0Q0 6 -7 0Z", color), min(size / 55, 1.4), dice.uniform(-50, 10))
                  for color in (shades.light, shades.dark) * 3]
        art.append(clipped(outline, fill(outline, shades.dark),
                           fill(scallop(x - size * 0.12, y - size * 0.22, size * 0.95, size * 0.72, dice), shades.base),
                           fill(scallop(x - size * 0.3, y - size * 0.46, size * 0.55, size * 0.34, dice, 9), shades.light), *flecks))
    return "".join(art)


def oak(dice, leaves=LEAF, bark=WOOD):
    trunk = "M-44 2Q-18 -14 -19 -70Q-20 -120 -70 -170L-48 -184Q-14 -150 -4 -134L4 -200H26L22 -138L62 -180L78 -164Q22 -110 21 -66Q22 -14 48 2Q20 8 6 0Q-14 10 -44 2Z"
    grain = stroke("M-4 -20Q-8 -50 -3 -84M8 -60Q7 -90 12 -108", bark.dark, 3)
    clumps = ((-48, -286, 66), (46, -292, 62), (104, -224, 58), (-104, -216, 60), (0, -250, 74), (-54, -182, 50), (56, -186, 50))
    return solid(trunk, bark, grain, fill(ellipse(0, -160, 80, 52), edge_of(bark), 0.5)) + foliage(dice, leaves, clumps)


def bush(dice, leaves=LEAF, berries=None):
    art = foliage(dice, leaves, ((0, -42, 44), (-46, -20, 34), (44, -18, 32), (0, -12, 30)))
    spots = [(dice.uniform(-58, 58), dice.uniform(-48, -10)) for _ in range(7 if berries else 0)]
    return art + "".join(fill(ellipse(x, y, 5), berries.base) + fill(ellipse(x - 1.5, y - 1.5, 2), berries.light) for x, y in spots)


def pine(needles=FOREST, snow=None):
    art = [solid("M-13 2L-9 -60H9L13 2Z", WOOD, depth=4)]
    for y, half in ((-40, 92), (-100, 76), (-156, 58), (-208, 40)):
        def tier(hem, wide):
            step = wide / 2
            return (f"M0 {y - 104}Q{wide * 0.4:g} {hem - 36} {wide:g} {hem - 8}q{-step * 0.4:g} 12 {-step * 0.9:g} 0q{-step * 0.4:g} 22 {-step * 1.1:g} 4"
                    f"q{-step * 0.7:g} 18 {-step * 1.1:g} -4q{-step * 0.5:g} 12 {-step * 0.9:g} 0Q{-wide * 0.4:g} {hem - 36} 0 {y - 104}Z")
        art.append(solid(tier(y, half), needles, depth=7))
        if snow:
            art.append(solid(tier(y - 20, half * 0.76), snow, depth=5, line=0))
    return "".join(art)


def giant_trunk(dice, bark, moss):
    """A tree too tall for the picture."""
    body = ("M-128 4Q-60 -20 -52 -130Q-40 -330 -56 -470Q-80 -560 -170 -640V-900H170V-660Q70 -570 54 -470Q40 -320 54 -140Q62 -24 134 4"
            "Q84 14 44 -10Q30 14 -4 12Q-30 10 -40 -10Q-80 14 -128 4Z")
    grain = [stroke(f"M{x} {y:.0f}q{dice.uniform(-9, 9):.0f} -50 0 {-dice.uniform(70, 130):.0f}", bark.dark, 4, 0.8)
             for x in (-28, -6, 18) for y in (dice.uniform(-80, -20), dice.uniform(-260, -200), dice.uniform(-440, -380))]
    knot = fill(ellipse(-4, -250, 19, 28), bark.light) + fill(ellipse(-3, -249, 13, 21), edge_of(bark))
    return solid(body, bark, *grain, knot, fill(scallop(-78, -20, 56, 60, dice), moss.dark), fill(scallop(-86, -28, 48, 54, dice), moss.base), depth=13)


def vine(length, leaves):
    """Hangs from its origin."""
    leaf = fill("M0 0Q14 -4 20 12Q4 14 0 0Z", leaves.base)
    return stroke(f"M0 0q8 {length / 2} 0 {length}", leaves.dark, 4) + "".join(
        at(3, y, leaf, flip=bool(i % 2)) for i, y in enumerate(range(10, length, 15)))


def dead_tree(bark):
    body = ("M-52 3Q-16 -20 -24 -84Q-30 -128 -66 -146Q-112 -158 -128 -214Q-102 -178 -72 -172Q-84 -206 -66 -240Q-68 -196 -46 -166Q-22 -154 -10 -136"
            "Q4 -180 -12 -226Q-22 -276 14 -316Q-2 -272 12 -238Q42 -246 52 -282Q56 -232 20 -212Q28 -170 20 -128Q60 -138 80 -164Q86 -200 122 -210"
            "Q100 -190 100 -166Q124 -168 140 -152Q110 -156 92 -146Q70 -110 24 -94Q18 -24 58 3Q24 8 8 -4Q-14 10 -52 3Z")
    return solid(body, bark, fill(ellipse(-2, -72, 7, 14), edge_of(bark)), depth=5)


def willow(dice, leaves, bark):
    def strands(count, color, top):
        return "".join(stroke(f"M{x * 0.9:.0f} {top + abs(x) * 0.2:.0f}q{x * 0.14:.0f} 40 {x * 0.1:.0f} {dice.uniform(70, 150):.0f}", color, dice.uniform(5, 10))
                       for x in (-150 + 300 * i / (count - 1) for i in range(count)))
    return (strands(22, leaves.dark, -270) + dead_tree(bark) + strands(12, leaves.base, -290)
            + foliage(dice, leaves, ((-40, -318, 58), (46, -314, 54), (-108, -270, 46), (108, -268, 46), (0, -282, 54))))


def palm(leaves=LEAF):
    frond = solid("M0 0Q60 -62 150 18L122 6L120 20L96 -2L90 14L68 -8L60 8L42 -8L32 6Z", leaves, stroke("M4 -2Q64 -40 138 10", leaves.dark, 2), depth=4)
    rings = stroke("".join(f"M-30 {-y}q45 16 100 0" for y in range(24, 280, 28)), WOOD.dark, 3)
    trunk = solid("M-20 3Q-16 -160 36 -282L54 -276Q14 -150 20 3Z", Shades("#e2b57c", "#bd8752", "#8a5a36"), rings, depth=5)
    crown = "".join(at(45, -280, frond, size, turn, flip) for size, turn, flip in (
        (0.8, -58, False), (0.8, 52, True), (1, -22, False), (1, 18, True), (0.9, 24, False), (0.9, -26, True)))
    return trunk + crown + "".join(solid(ellipse(x, y, 12), WOOD, depth=3) for x, y in ((33, -268), (56, -266), (44, -254)))


def cactus():
    body = "M-17 2V-56Q-54 -54 -54 -90V-116a13 13 0 0 1 26 0V-92Q-28 -80 -17 -80V-158a17 17 0 0 1 34 0V-70Q28 -70 28 -82V-98a12 12 0 0 1 24 0V-80Q52 -46 17 -46V2Z"
    return solid(body, Shades("#a4d675", "#5fa85a", "#3b7a52"), stroke("M0 -6V-160M-41 -116V-86M40 -98V-74", "#3b7a52", 2), depth=4) + at(4, -150, flower(RED.light), 1)


def rock(dice, shades=STONE, cap=None):
    points = [(x + dice.uniform(-6, 6), y * dice.uniform(0.85, 1.15)) for x, y in ((-58, 0), (-52, -34), (-22, -66), (24, -62), (50, -32), (60, 0))]
    body = polygon([*points, (10, 6)])
    top = polygon([points[1], points[2], points[3], (10, -40), (-24, -30)])
    side = polygon([points[3], points[4], points[5], (20, 8), (22, -18), (10, -40)])
    cover = fill(scallop(-6, -66, 46, 24, dice), cap) if cap else ""
    return clipped(body, fill(body, shades.base), fill(top, shades.light), fill(side, shades.dark), cover) + stroke(body, edge_of(shades), 3)


def pebbles(dice, shades):
    return "".join(fill(ellipse(x + 2, y + 2, size * 1.1, size * 0.55), shades.dark) + fill(ellipse(x, y - 1, size, size * 0.58), shades.light)
                   for x, y, size in ((0, 0, dice.uniform(6, 11)), (dice.uniform(14, 24), dice.uniform(-6, 8), dice.uniform(3, 5))))


def spire(dice, shades, height=300):
    """A stalagmite or needle of rock."""
    def side(sign):
        return [(sign * (62 * (1 - step / 7) ** 1.3 + 5 + dice.uniform(0, 9)), -height * step / 7.3) for step in range(8)]
    ledges = stroke("".join(f"M-70 {-height * share:.0f}q40 14 {dice.uniform(62, 84):.0f} 8" for share in (0.18, 0.36, 0.55)), shades.dark, 3)
    return solid(polygon(side(-1) + [(0, -height)] + side(1)[::-1]), shades, ledges, depth=10)


def mesa(shades):
    body = "M-190 20L-128 -62L-116 -170L-96 -186H-10L0 -150H44L52 -206H92L104 -190L118 -66L190 20Z"
    strata = stroke("M-200 -136H200M-200 -96H200M-200 -60H200", shades.dark, 7, 0.35)
    return clipped(body, fill(body, shades.light), fill("M-36 -190L-44 -70L-10 20H40L22 -66L30 -160ZM80 -210L76 -70L110 20H200V-210Z", shades.dark), strata)


def tuft(shades=GREEN):
    return (fill("M-16 0Q-18 -14 -28 -22Q-12 -20 -7 -8Q-8 -26 0 -38Q6 -24 5 -8Q12 -22 26 -26Q17 -14 16 0Z", shades.dark)
            + fill("M-10 0Q-12 -10 -16 -16Q-6 -12 -3 -4Q-3 -16 2 -24Q5 -12 4 -3Q9 -10 15 -12L10 0Z", shades.base))


def flower(color):
    petals = "".join(ellipse(math.sin(i * math.tau / 5) * 6.5, -26 - math.cos(i * math.tau / 5) * 6.5, 5) for i in range(5))
    return stroke("M0 0Q3 -12 0 -24", GREEN.dark, 3) + fill(petals, color) + fill(ellipse(0, -26, 3.6), ORANGE.light)


def fern(shades):
    frond = solid("M0 0Q-22 -54 0 -112Q22 -54 0 0Z", shades, stroke(
        "M0 0V-100" + "".join(f"M-12 {-y - 10}L0 {-y}L12 {-y - 10}" for y in range(24, 90, 16)), shades.dark, 2), depth=3)
    return "".join(at(0, 0, frond, size, turn) for size, turn in ((0.75, -66), (0.75, 64), (0.92, -34), (0.92, 33), (1, -2)))


def reeds(shades):
    heads = "".join(stroke(f"M{x / 3:g} 0L{x} {y - 12}", shades.dark, 3) + limb(f"M{x} {y}l{-x / 10:g} 24", WOOD, 8) for x, y in ((-16, -104), (8, -126), (28, -92)))
    return heads + group(tuft(shades), transform="scale(1.4 2.4)")


def mushroom(cap=RED, light=None):
    spots = [fill(ellipse(x, y, size, size * 0.75), BONE.light, 0.9) for x, y, size in ((-22, -60, 8), (8, -72, 7), (26, -54, 6), (-2, -52, 4))]
    return ((glow(0, -54, 100, light, 0.55) if light else "") + solid("M-15 2Q-8 -22 -11 -46H11Q9 -22 16 2Q0 7 -15 2Z", BONE, depth=4)
            + solid("M-48 -44Q-42 -84 0 -85Q42 -84 48 -44Q0 -30 -48 -44Z", cap, *spots, depth=5))


def crystals(shades):
    body = "M-14 4L-24 -104L0 -146L24 -104L14 4Z"
    shard = (gradient(body, shades.light, shades.base, shades.dark) + fill("M0 -146L24 -104L14 4H5L8 -100Z", shades.dark, 0.65)
             + fill("M0 -146L-24 -104L-14 4H-9L-12 -100Z", WHITE, 0.45) + stroke("M-24 -104L-12 -100H8L24 -104", WHITE, 1.5, 0.6) + stroke(body, edge_of(shades), 2.5))
    return (glow(0, -60, 160, shades.base, 0.55) + "".join(at(x, 0, shard, size, turn) for x, size, turn in (
        (-20, 0.72, -26), (22, 0.8, 22), (0, 1.1, -3), (-34, 0.42, -52), (32, 0.45, 50), (6, 0.4, 10))) + at(-14, -138, twinkle(16)))


def pool(dice, water, bank):
    shape = blob(0, 0, 120, 24, dice, 9)
    return stroke(shape, bank, 9) + gradient(shape, water.dark, water.base) + stroke("M-56 2h40M8 9h44M22 -5h24", water.light, 3, 0.8)


def lily():
    return (solid("M0 0L26 5A28 11 0 1 1 27 -3Z", LEAF, depth=2, line=2)
            + fill("M-6 -2Q-22 -6 -22 -16Q-12 -14 -10 -10Q-11 -20 -6 -25Q0 -20 -2 -10Q2 -15 10 -16Q9 -5 -6 -2Z", "#ffc4dc") + fill(ellipse(-6, -6, 3), YELLOW.base))


def starfish(shades):
    points = [(math.sin(i * math.pi / 5) * reach, -math.cos(i * math.pi / 5) * reach * 0.7) for i, reach in enumerate((26, 11) * 5)]
    return solid(polygon(points), shades, fill(ellipse(0, 0, 3), shades.light), depth=2)


def shell(shades):
    return solid("M-6 0L-22 -16Q-18 -36 0 -36Q18 -36 22 -16L6 0Z", shades, stroke("M0 0V-34M-2 0L-13 -30M2 0L13 -30", shades.dark, 2), depth=2)


def ribs():
    return "".join(at(x, 0, solid("M-8 2Q-34 -70 26 -124Q-12 -66 10 2Z", BONE, depth=3), size) for x, size in ((-60, 0.7), (-22, 1), (22, 0.92), (60, 0.66)))


def crack(dice, color, light=None):
    points = [(x * 26, dice.uniform(-9, 9)) for x in range(-3, 4)]
    line = polygon(points)[:-1] + "M{:.0f} {:.0f}l16 13l24 3".format(*points[2]) + "M{:.0f} {:.0f}l12 -14l20 -3".format(*points[4])
    return (glow(0, 0, 110, light, 0.35, 34) + stroke(line, light, 6) if light else "") + stroke(line, color, 2.5)
