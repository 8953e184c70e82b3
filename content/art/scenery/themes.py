"""The nine lands. Each paints a far, a middle and a ground layer.

In the fight view the middle layer's y 540 and the far layer's y 620 lie at the top of the ground.
"""
from functools import partial

from kit.palette import BLUE, FOREST, ICE, ORANGE, PINK, PURPLE, RED, STONE, TEAL, YELLOW, Shades
from kit.svg import clipped, ellipse, fill, glow, gradient, group, polygon, rounded, stroke

from . import buildings, nature
from .buildings import SANDSTONE
from .nature import LEAF, SNOW
from .paint import WHITE, at, box, hazy, mote, scallop, solid, sunbeam, tinted, twinkle

SKY_BOTTOM = 640
GRASS = Shades("#cdf07e", "#93d455", "#58ab47")
BLOSSOM = Shades("#ffe3ee", "#ffb1cf", "#dd7aa8")
ROAD = Shades("#f5dea4", "#e5c084", "#c39a62")
PALACE = Shades(WHITE, "#f1e9df", "#b9b4cf")


def sky(far, *colors):
    far.wash(SKY_BOTTOM - 10, far.height + 10, colors[-1], colors[-1])
    far.wash(-10, SKY_BOTTOM, *colors)


def clouds(layer, places, light=WHITE, shade="#cfe4fa"):
    for x, y, scale in places:
        layer.put(x, y, nature.cloud(layer.dice, light, shade), scale)


def peaks(layer, y, places, shades, snow=None):
    for x, scale in places:
        layer.put(x, y, nature.mountain(layer.dice, shades, snow), scale)


def floor(ground, shades, road=None):
    """The land underfoot, with the road that the party marches along."""
    ground.hills(42, 16, shades, (2, 5, 9), depth=ground.height)
    ground.patches(24, 70, 900, shades.light, 0.25)
    if road:
        ground.ribbon(112, 840, 20, road.light, road.base, rim=road.dark)
        ground.patches(22, 220, 750, road.dark, 0.16)
        ground.patches(18, 220, 750, road.light, 0.45, 50)
        ground.scatter(22, 200, 780, partial(nature.pebbles, shades=road))


def verges(ground, count, prop, scales=(0.7, 1.1)):
    """Small things on both sides of the road; the nearer ones are larger."""
    ground.scatter(count, 50, 112, prop, (scales[0] * 0.75, scales[1] * 0.75))
    ground.scatter(count, 848, 920, prop, scales)


def foreground_shade(ground, color):
    ground.mist(710, 924, color, 0, 0.4)


def meadow(far, middle, ground):
    air = "#d9f3f7"
    sky(far, "#3f9cee", "#7fcbf7", air, "#fff6d6")
    far.put(250, 150, nature.sun("#fff3b8", 44))
    clouds(far, ((640, 190, 0.95), (60, 290, 0.7), (420, 330, 0.5), (830, 400, 0.9)))
    peaks(far, 560, ((90, 0.75), (700, 0.85), (330, 1)), Shades("#b4cdf0", "#9ab6e6", "#84a0db"), SNOW)
    far.mist(370, 600, air, 0, 0.85)
    far.hills(520, 36, Shades("#c9efc0", "#a0d9b0", "#86c9a6"))
    far.put(540, 528, hazy(air, 0.3, buildings.castle(PALACE, BLUE)), 0.45)
    far.put(470, 210, nature.birds("#4a78b8"))

    middle.scatter(13, 492, 506, nature.oak, (0.16, 0.26))
    middle.hills(486, 24, GRASS)
    middle.haze(air, 0.38)
    middle.put(730, 506, buildings.windmill(), 0.85)
    middle.put(310, 516, buildings.cottage(), 0.72)
    middle.hills(516, 12, GRASS)
    middle.haze(air, 0.12)
    middle.put(120, 546, nature.oak(middle.dice), 1.15)
    middle.put(880, 540, nature.oak(middle.dice, BLOSSOM), 0.66)
    middle.put(520, 540, buildings.fence(), 0.8)
    for x, berries in ((210, RED), (400, None), (640, YELLOW), (950, None)):
        middle.put(x, 542, nature.bush(middle.dice, berries=berries), 0.75)

    floor(ground, GRASS, ROAD)
    verges(ground, 30, nature.tuft(Shades(GRASS.light, GRASS.base, "#4d9f42")))
    for color in (WHITE, PINK.light, YELLOW.base):
        verges(ground, 7, nature.flower(color))
    ground.scatter(2, 84, 96, nature.rock, (0.4, 0.6))
    foreground_shade(ground, FOREST.base)
    ground.scatter(4, 935, 955, partial(nature.bush, leaves=FOREST), (0.9, 1.2))


def deep_forest(far, middle, ground):
    air, bark = "#b9eeb4", Shades("#a9794e", "#7a5238", "#4c3530")
    leaves, moss = Shades("#86cf62", "#3f9a52", "#226648"), Shades("#a5dc68", "#5fae4c", "#2d7448")
    sky(far, "#3f9a80", "#9ee0a4", "#f0fbc0", air)
    for count, scales, color in ((9, (0.25, 0.4), "#8fd4a0"), (6, (0.45, 0.65), "#62b490")):
        trunk = fill("M-110 40Q-50 -20 -44 -200V-900L-200 -1150L-170 -1180L-40 -1020V-2600H40V-800L190 -980L210 -950L44 -690V-200Q50 -20 110 40Z", color)
        far.scatter(count, 570, 600, trunk, scales)
        far.scatter(9, 60, 150, lambda dice: fill(scallop(0, 0, 110, 70, dice), color))
        far.scatter(10, 560, 600, lambda dice: fill(scallop(0, 0, 80, 56, dice), color))
        far.mist(330, 640, "#e4f9c0", 0, 0.45)
    far.scatter(8, -10, 70, lambda dice: nature.foliage(dice, tinted(leaves, "#2f8068", 0.55), ((0, 0, 100),)))
    for x, width in ((120, 50), (300, 80), (610, 44)):
        far.put(x, 0, sunbeam(680, width, "#fffbd0", 0.45))

    middle.scatter(7, 505, 525, partial(nature.bush, leaves=leaves), (0.9, 1.4))
    middle.put(420, 520, nature.oak(middle.dice, leaves, bark), 0.8)
    middle.hills(520, 10, moss)
    middle.haze(air, 0.35)
    for x, scale in ((170, 1), (710, 0.88)):
        middle.put(x, 548, clipped(box(-200, -400 / scale, 400, 520), nature.giant_trunk(middle.dice, bark, moss)), scale)
        for offset, length in ((-150, 130), (-105, 80), (110, 170), (160, 90)):
            middle.put(x + offset, 160, nature.vine(length, moss))
        middle.put(x, 0, nature.foliage(middle.dice, leaves, ((-70, 82, 74), (60, 84, 76), (-170, 124, 60), (170, 128, 62), (-86, 150, 58), (90, 156, 56), (0, 138, 66))))
    middle.put(500, 544, buildings.rune_stone(tinted(STONE, "#4f8f78", 0.35), "#b6ffe0"), 0.8)
    for x, scale in ((290, 1), (340, 0.6), (830, 0.8)):
        middle.put(x, 540, nature.mushroom(), scale)
    middle.scatter(5, 540, 548, nature.fern(moss), (0.6, 0.85))
    middle.scatter(16, 230, 500, mote(YELLOW.light))

    floor(ground, moss, Shades("#cdb27a", "#ac8c5c", "#7e6844"))
    ground.patches(14, 170, 800, "#fff7b0", 0.2, 90)
    verges(ground, 24, nature.tuft(leaves))
    verges(ground, 4, nature.mushroom(ORANGE), (0.35, 0.5))
    verges(ground, 5, nature.flower(BLUE.light))
    foreground_shade(ground, FOREST.dark)
    ground.scatter(6, 935, 950, nature.fern(FOREST), (0.7, 1))


def swamp(far, middle, ground):
    air, bark = "#bcd6a8", Shades("#8a7a68", "#5e5250", "#3c3542")
    leaves, water = Shades("#b4c962", "#75984e", "#436548"), Shades("#c4f0c0", "#5fb59a", "#357a76")
    sky(far, "#3d5470", "#6b9490", "#c4d9a0", "#eef0b0")
    far.put(480, 230, nature.moon("#e6f0b0", 66))
    clouds(far, ((640, 290, 0.8), (130, 170, 0.9)), "#9dbba8", "#7a9f98")
    for count, y, color, share in ((8, 520, "#a9c79e", 1), (5, 545, "#7fa892", 0.92)):
        trees = nature.dead_tree(bark), nature.willow(far.dice, leaves, bark)
        far.scatter(count, y, y + 10, lambda dice: hazy(color, share, dice.choice(trees)), (0.45, 0.75))
    far.wash(535, 700, "#cfe3ac", water.base)
    far.mist(450, 590, "#e6f0c4", 0, 0.7, 0)

    middle.wash(490, 630, "#a4d0a4", water.dark)
    middle.scatter(14, 496, 540, stroke("M-26 0H26", water.light, 3, 0.6))
    middle.put(570, 512, buildings.stilt_hut(), 0.95)
    middle.put(370, 506, nature.dead_tree(bark), 0.65)
    middle.scatter(7, 500, 510, nature.reeds(leaves), (0.35, 0.5))
    middle.haze(air, 0.22)
    middle.put(150, 545, nature.willow(middle.dice, leaves, bark), 1.22)
    middle.put(810, 545, nature.dead_tree(bark), 1.12)
    middle.scatter(5, 540, 548, nature.reeds(leaves), (0.65, 0.95))
    middle.put(720, 540, nature.mushroom(PURPLE, PURPLE.light), 0.75)
    middle.mist(440, 560, "#e0f0d0", 0, 0.3, 0)
    middle.scatter(12, 280, 500, mote("#d8ff7a", 18))

    floor(ground, Shades("#a9c06a", "#74975a", "#456a50"), Shades("#a79e70", "#8a7f5c", "#5f5c48"))
    for x, y, scale in ((200, 80, 0.8), (760, 78, 0.9), (420, 882, 1.4), (1000, 886, 1.2)):
        ground.put(x, y, nature.pool(ground.dice, water, leaves.dark), scale)
        ground.put(x - 30, y, nature.lily(), scale * 0.8)
    verges(ground, 13, nature.tuft(leaves))
    foreground_shade(ground, "#23404a")
    ground.scatter(5, 930, 960, nature.reeds(leaves), (0.7, 0.95))


def desert_ruins(far, middle, ground):
    air, sand = "#ffe6bd", Shades("#fff0bd", "#f7d088", "#e0a662")
    sky(far, "#4fb0dc", "#a5dbe0", "#ffe9bd", "#ffc98f")
    far.put(300, 190, nature.sun("#fff3c0", 60))
    clouds(far, ((680, 170, 0.65), (40, 290, 0.5)), "#fffaf0", "#f5e0d0")
    far.put(60, 540, nature.mesa(Shades("#f2b896", "#e0a088", "#d29288")), 0.95)
    for x, scale in ((700, 0.75), (500, 1.15)):
        far.put(x, 530, buildings.pyramid(Shades("#ffdfa8", "#e8b888", "#d9a080")), scale)
    far.mist(380, 580, air, 0, 0.7)
    far.hills(525, 34, tinted(sand, "#f5bf98", 0.5), (2, 3))
    far.put(610, 250, nature.birds("#a0786a"))

    middle.put(560, 500, nature.palm(), 0.5)
    middle.put(620, 504, nature.palm(), 0.38, flip=True)
    middle.put(60, 505, buildings.column(SANDSTONE), 0.5)
    middle.hills(494, 26, sand, (2, 3))
    middle.haze(air, 0.25)
    middle.put(250, 542, buildings.temple_gate(SANDSTONE), 1.05)
    middle.put(760, 546, buildings.column(SANDSTONE, 210, broken=True), 1, 7)
    middle.put(680, 542, buildings.column(SANDSTONE, 90, broken=True), 0.9)
    middle.put(900, 542, nature.cactus(), 1)
    middle.put(480, 540, nature.cactus(), 0.5)
    middle.scatter(4, 538, 544, partial(nature.rock, shades=SANDSTONE), (0.4, 0.7))

    floor(ground, sand, Shades("#fde9b8", "#f3d29a", "#d9a868"))
    ground.scatter(24, 100, 890, stroke("M-60 0q30 -10 60 0t60 0M-24 14q22 -7 44 0", sand.dark, 3, 0.5))
    slab = solid("M-44 -14H40L50 12H-52Z", tinted(SANDSTONE, sand.base, 0.4), depth=3, line=0)
    ground.scatter(8, 200, 680, slab + at(98, 6, slab, 0.8) + at(40, 32, slab, 0.9))
    ground.scatter(20, 150, 820, partial(nature.pebbles, shades=sand))
    verges(ground, 6, nature.tuft(Shades("#e8d080", "#c9ac5c", "#9c8448")))
    ground.put(880, 86, nature.ribs(), 0.6)
    foreground_shade(ground, "#c07a48")
    ground.scatter(3, 925, 935, partial(nature.rock, shades=Shades("#e8b080", "#c4855c", "#935c48")), (0.7, 1))


def coast(far, middle, ground):
    sand, cliff = Shades("#fff8dc", "#fbe6b0", "#e8c488"), Shades("#d6c8bd", "#a89a9c", "#746e86")
    sky(far, "#2f9af0", "#7fd3fa", "#e6fbff", WHITE)
    far.put(240, 130, nature.sun("#fffbd8", 40))
    clouds(far, ((660, 420, 1.35), (130, 424, 1), (560, 170, 0.65), (880, 240, 0.5)))
    peaks(far, 424, ((330, 0.22), (400, 0.3)), Shades("#9ad6cc", "#80c2c4", "#6caec0"))
    far.wash(420, 680, "#2a86d6", "#2fb8dc", "#7febd8")
    far.scatter(36, 432, 600, stroke("M-20 0q10 -5 20 0t20 0", WHITE, 2.5, 0.6), (0.4, 1.2))
    far.scatter(10, 430, 540, twinkle(8))
    far.put(500, 470, buildings.ship(), 0.62)
    far.put(390, 240, nature.birds(WHITE), 1.2)

    middle.put(745, 514, fill(ellipse(0, 0, 185, 13), WHITE, 0.8))
    middle.put(750, 410, buildings.lighthouse(), 0.9)
    middle.put(750, 510, nature.rock(middle.dice, cliff, LEAF.base), 1.9)
    for x, scale in ((640, 0.8), (860, 1)):
        middle.put(x, 516, nature.rock(middle.dice, cliff), scale)
    middle.haze("#d0f3ff", 0.15)
    middle.hills(514, 8, Shades(WHITE, "#e0fcf7", "#a5eee0"), (5, 8, 13), depth=40)
    middle.hills(528, 6, tinted(sand, "#c9a878", 0.35), (3, 5))
    middle.put(110, 548, nature.palm(), 1.3)
    middle.put(60, 546, nature.palm(), 0.85, flip=True)
    middle.put(140, 548, nature.fern(LEAF), 0.8)
    middle.put(270, 540, buildings.barrel(), 0.85, -8)

    floor(ground, sand)
    ground.scatter(32, 110, 850, stroke("M-50 0q25 -9 50 0t50 0", sand.dark, 3, 0.5))
    ground.scatter(24, 110, 850, partial(nature.pebbles, shades=sand))
    ground.put(640, 884, nature.pool(ground.dice, Shades(WHITE, "#8febdc", "#3fc0d6"), sand.dark), 1.3)
    verges(ground, 3, nature.starfish(RED))
    verges(ground, 4, nature.shell(PINK), (0.6, 0.9))
    verges(ground, 5, nature.tuft(LEAF))
    foreground_shade(ground, "#d09a60")
    ground.scatter(2, 928, 936, partial(nature.rock, shades=cliff), (0.8, 1))


def snow_peaks(far, middle, ground):
    air, needles = "#e3ecfc", Shades("#5fb0a0", "#347f80", "#235566")
    granite = Shades("#b5c2e0", "#8794bd", "#626c9c")
    sky(far, "#4a6fd0", "#8fb4f0", "#ecdcf5", "#ffe9e0")
    for y, color in ((110, "#8fffd8"), (170, "#e0b0ff")):
        line = far.wave(y, 60, (1, 2))
        far.add(*(stroke(polygon(line)[:-1], color, width, 0.07) for width in (120, 90, 60, 36, 16)))
    far.scatter(14, 20, 200, twinkle(6), (0.5, 1.2))
    peaks(far, 540, ((230, 0.9), (690, 0.95)), tinted(granite, air, 0.55), SNOW)
    clouds(far, ((780, 400, 0.8), (130, 380, 0.6)), WHITE, "#dcdcf7")
    peaks(far, 590, ((20, 0.95), (460, 1.4)), tinted(granite, air, 0.15), SNOW)
    far.mist(420, 620, air, 0, 0.95)

    middle.scatter(18, 492, 512, nature.pine(needles, SNOW), (0.22, 0.42))
    middle.hills(496, 20, SNOW)
    middle.haze(air, 0.42)
    for x, scale in ((210, 0.8), (100, 1.3), (740, 0.7), (840, 1.05)):
        middle.put(x, 548, nature.pine(needles, SNOW), scale)
    middle.put(610, 540, nature.crystals(ICE), 0.6)
    middle.put(350, 540, nature.rock(middle.dice, granite, WHITE), 0.95)
    middle.scatter(46, 20, 520, fill(ellipse(0, 0, 4), WHITE, 0.85), (0.5, 1.3))

    floor(ground, Shades(WHITE, "#f2f8ff", "#c9dcf5"), Shades("#dbe9fa", "#c4d9f3", "#9db8e3"))
    verges(ground, 3, partial(nature.rock, shades=granite, cap=WHITE), (0.4, 0.65))
    verges(ground, 6, nature.tuft(Shades(WHITE, "#c2cfe0", "#8fa3c4")))
    ground.scatter(32, 70, 900, twinkle(7))
    foreground_shade(ground, "#7f9fdc")
    ground.scatter(3, 930, 945, nature.crystals(ICE), (0.4, 0.55))


def crystal_cavern(far, middle, ground):
    air, stone = "#5a6fd0", Shades("#8078c4", "#564c96", "#383068")
    sky(far, "#1c1846", "#343088", "#4f7fd6", "#7fe3f0")
    far.put(450, 470, glow(0, 0, 380, "#a0f5ff", 0.7))
    for count, color, scales in ((10, "#5a78d0", (0.6, 1.1)), (7, "#4148a4", (0.6, 1.15))):
        spike = lambda dice: hazy(color, 0.88, nature.spire(dice, stone))
        far.scatter(count, 580, 610, spike, (scales[0] * 0.7, scales[1] * 0.8))
        far.scatter(count, -10, 30, lambda dice: at(0, 0, spike(dice), turn=180), scales)
        far.mist(400, 640, "#8fe6f7", 0, 0.4)
    far.put(450, 590, hazy("#a8ecfb", 0.5, nature.crystals(ICE)), 1.9)
    far.scatter(9, -30, -10, lambda dice: at(0, 0, nature.spire(dice, tinted(stone, "#1c1846", 0.55), 170), turn=180), (0.7, 1.3))
    for x, shades in ((230, PINK), (660, TEAL)):
        far.put(x, 10, nature.crystals(shades), 0.8, 180)
    far.scatter(24, 120, 520, mote("#9ff0ff", 10))

    middle.scatter(6, 515, 525, partial(nature.rock, shades=stone), (0.7, 1.3))
    middle.hills(516, 12, stone)
    middle.haze(air, 0.35)
    for x, height in ((70, 400), (150, 220), (720, 330)):
        middle.put(x, 548, nature.spire(middle.dice, stone, height))
    for x, shades, scale in ((240, PINK, 1.35), (820, TEAL, 1.55), (620, PURPLE, 0.75)):
        middle.put(x, 540, nature.crystals(shades), scale)
    for x, scale in ((390, 0.75), (435, 0.45), (950, 0.6)):
        middle.put(x, 538, nature.mushroom(BLUE, ICE.base), scale)

    floor(ground, stone, Shades("#8f8cd0", "#6f68b0", "#484088"))
    ground.scatter(10, 240, 750, partial(nature.crack, color="#59529c"))
    ground.scatter(4, 70, 110, glow(0, 0, 170, "#8fe6f7", 0.3, 44))
    verges(ground, 5, partial(nature.rock, shades=stone), (0.3, 0.55))
    foreground_shade(ground, "#17123c")
    for shades in (TEAL, PINK):
        verges(ground, 3, nature.crystals(shades), (0.25, 0.4))


def burning_mountain():
    body = "M-380 40Q-150 -110 -66 -330L-40 -320L-14 -332L20 -320L62 -334Q150 -110 380 40Z"
    flows = ("M-70 -340H70L58 -296Q70 -240 112 -190Q130 -140 180 -96Q110 -130 90 -186Q50 -230 34 -284Q16 -270 14 -220Q34 -160 14 -100Q20 -50 44 0"
             "Q-10 -50 -6 -104Q4 -160 -14 -214Q-14 -270 -30 -290Q-52 -270 -64 -220Q-96 -180 -120 -130Q-108 -190 -82 -228Z")
    return glow(0, -340, 240, "#ffb040", 0.9) + clipped(
        body, gradient(body, "#5f3048", "#9c4850"), fill("M24 -340Q60 -140 130 40H400V-340Z", "#3f2240", 0.5),
        stroke(flows, "#ff5a2a", 12, 0.4), gradient(flows, "#fff08a", "#ff9a2a", "#ff5a2a"))


def volcano(far, middle, ground):
    air, basalt = "#e0704a", Shades("#8f6468", "#5f424f", "#3c2a3c")
    sky(far, "#3a1e40", "#8f3446", "#ec6f3c", "#ffc260")
    clouds(far, ((100, 180, 1.1), (770, 270, 0.8)), "#6a3048", "#b04a48")
    peaks(far, 570, ((60, 0.85), (790, 0.7)), Shades("#c4604c", "#a85048", "#8f4248"))
    for x, y, size in ((590, 50, 110), (510, 100, 84), (474, 165, 58), (452, 215, 40)):
        far.put(x, y, nature.smoke(far.dice, size, Shades("#8a5060", "#5f384f", "#b8524a")))
    far.put(450, 560, burning_mountain())
    far.mist(440, 620, "#ff9a48", 0, 0.85)
    far.scatter(26, 60, 500, mote(ORANGE.light, 11))

    middle.scatter(8, 490, 500, partial(nature.spire, shades=basalt, height=200), (0.3, 0.7))
    middle.hills(482, 14, basalt, (3, 7, 11))
    middle.haze(air, 0.4)
    middle.mist(430, 505, ORANGE.base, 0, 0.6)
    middle.ribbon(498, 580, 8, "#fff08a", "#ff8a2a", "#e2453c")
    middle.patches(12, 506, 528, "#c9402f", 0.7, 30)
    for x, height, turn in ((90, 370, -4), (180, 210, 8), (800, 290, 5)):
        middle.put(x, 552, nature.spire(middle.dice, basalt, height), 1, turn)
    middle.put(680, 546, nature.dead_tree(tinted(basalt, "#2b1b24", 0.4)), 0.7)
    middle.put(320, 544, nature.ribs(), 0.85)

    floor(ground, basalt, Shades("#9a7068", "#7a5658", "#503844"))
    ground.mist(50, 290, ORANGE.base, 0, 0.2, 0)
    ground.scatter(12, 240, 750, partial(nature.crack, color="#5c4048"))
    foreground_shade(ground, "#24121f")
    verges(ground, 4, partial(nature.crack, color=YELLOW.light, light="#ff6a2a"))
    verges(ground, 4, partial(nature.rock, shades=basalt), (0.35, 0.7))


def paving(ground, stone, top, rows):
    """Courses of flagstones that grow towards the viewer. Each row is (height, stones across)."""
    for row, (height, count) in enumerate(rows):
        width = ground.width / count
        for index in range(count):
            shades = tinted(stone, ground.dice.choice(stone), 0.22)
            slab = solid(rounded(-width / 2 + 3, 2, width - 6, height - 4, 12), shades, depth=2, line=0)
            ground.put((index + row * 0.37 % 1) * width, top, group(slab, transform="skewX(-32)"))
        top += height


def shadow_citadel(far, middle, ground):
    air, stone = "#8a5ab8", Shades("#8a7fb0", "#62588a", "#413863")
    black, witchfire = Shades("#5c4a88", "#3c2f63", "#281f48"), Shades("#d6ffc0", "#5fe89a", "#1f9a70")
    sky(far, "#191338", "#42287a", "#9a4fa8", "#f08fb0")
    far.scatter(34, 10, 320, twinkle(6, "#f0dcff"), (0.4, 1.2))
    far.put(400, 220, nature.moon("#f5c4f0", 112))
    clouds(far, ((170, 300, 0.9), (720, 200, 0.85)), "#7a4fa4", "#553688")
    peaks(far, 580, ((90, 0.85), (770, 0.95)), Shades("#7448a0", "#633c92", "#523284"))
    far.put(470, 520, buildings.castle(black, tinted(PURPLE, black.dark, 0.55), witchfire.base, 130), 0.95)
    far.hills(520, 8, black)
    far.put(640, 290, nature.birds(black.dark), 1.2)
    far.mist(440, 620, "#d98ac4", 0, 0.85)

    middle.scatter(3, 520, 526, nature.dead_tree(black), (0.4, 0.6))
    middle.hills(516, 10, black)
    middle.haze(air, 0.4)
    for x in (0, 240, 720):
        middle.put(x, 536, buildings.railings(black))
    for x in (120, 840):
        middle.put(x, 546, solid("M-58 2V-30L-46 -40V-330L-60 -344V-392L-36 -366L0 -440L36 -366L60 -392V-344L46 -330V-40L58 -30V2Z", stone,
                                 buildings.masonry(-60, -340, 120, 340, stone.dark, 30), depth=9) + at(0, -310, buildings.hanging_banner(tinted(RED, black.base, 0.3)), 0.75))
    for x in (350, 610):
        middle.put(x, 542, buildings.brazier(stone, witchfire), 0.8)

    ground.wash(30, 924, stone.dark, stone.dark)
    paving(ground, tinted(stone, stone.light, 0.4), 30, ((24, 12), (28, 11), (33, 10), (38, 9), (44, 8), (50, 8), (57, 7), (65, 6), (74, 6), (84, 5), (92, 5), (98, 5), (104, 4), (112, 4)))
    ground.mist(30, 924, stone.base, 0.3, 0.4)
    ground.wash(200, 730, "#7a2f5c", "#8f3058")
    for y in (218, 712):
        ground.add(stroke(f"M-10 {y}H1210", "#d9a050", 5, 0.7))
    for x in range(100, 1200, 200):
        ground.put(x, 460, stroke("M-64 0L0 -34L64 0L0 34ZM-26 0L0 -14L26 0L0 14Z", "#d9a050", 3, 0.22))
    ground.mist(20, 240, "#d9a0f0", 0, 0.3, 0)
    foreground_shade(ground, "#120c2c")
    ground.scatter(4, 920, 932, partial(nature.rock, shades=black), (0.5, 0.9))


THEMES = (meadow, deep_forest, swamp, desert_ruins, coast, snow_peaks, crystal_cavern, volcano, shadow_citadel)
