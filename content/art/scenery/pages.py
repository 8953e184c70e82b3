"""Pictures that fill a page, and the tiles that drift across one."""
from functools import partial

from kit.palette import BLUE, BRASS, FOREST, PINK, RED, YELLOW, Shades
from kit.svg import ellipse, fill, glow, polygon, stroke, svg

from . import buildings, nature
from .nature import LEAF, SNOW
from .paint import WHITE, Layer, at, box, hazy, mote, solid, tinted
from .themes import BLOSSOM, GRASS, PALACE, ROAD, clouds, peaks

AIR = "#dff3f7"
MARBLE = Shades("#fff8ea", "#e6d9c8", "#ab9ca4")


def rays(count, length, opacity):
    """Sunlight fanning out from the origin."""
    return "".join(at(0, 0, fill(polygon([(0, 0), (length, -length * 1.5 / count), (length, length * 1.5 / count)]), WHITE, opacity), turn=i * 360 / count)
                   for i in range(count))


def floating_island(dice):
    crag = solid("M-130 0L-96 60L-70 66L-40 140L-14 120L8 190L44 100L70 104L100 50L130 0Z", Shades("#d9b896", "#b08a78", "#7f6878"),
                 stroke("M-50 20L-40 90M30 30L20 110", "#7f6878", 4), depth=12)
    return crag + solid(ellipse(0, 0, 138, 24), GRASS) + at(-30, 0, nature.oak(dice, BLOSSOM), 0.5) + at(60, 4, nature.bush(dice), 0.6)


def title_distance(scene):
    scene.wash(-10, 1250, "#2a6fdc", "#4faaf5", "#a5e0fa", "#fff3cc")
    scene.add(at(540, 1000, rays(16, 1400, 0.09) + glow(0, 0, 620, "#fffbd8", 0.9)))
    clouds(scene, ((110, 170, 1.2), (850, 110, 0.8), (60, 930, 1.5), (850, 960, 1.3)))
    scene.add(hazy(AIR, 0.25, at(150, 700, floating_island(scene.dice), 0.55), at(950, 640, floating_island(scene.dice), 0.4, flip=True)))
    peaks(scene, 1180, ((90, 1), (300, 1.15), (850, 1.1)), Shades("#b4cdf0", "#9ab6e6", "#84a0db"), SNOW)
    scene.mist(960, 1200, AIR, 0, 0.9)
    scene.hills(1150, 34, Shades("#c9efc0", "#a0d9b0", "#86c9a6"))
    scene.add(hazy(AIR, 0.2, at(540, 1100, buildings.castle(PALACE, BLUE), 0.8), solid("M220 1230Q340 1090 540 1092Q740 1090 860 1230Z", GRASS, line=0),
                   fill("M526 1094Q470 1130 540 1160Q600 1190 470 1230H580Q670 1180 580 1152Q510 1126 556 1094Z", ROAD.light)))
    scene.put(700, 790, nature.birds("#3f6fb0"), 1.3)


def title_valley(scene):
    valley = Layer(1080, 2340, 5)
    valley.scatter(16, 1218, 1240, nature.oak, (0.16, 0.26))
    valley.hills(1222, 18, GRASS)
    valley.put(830, 1262, buildings.windmill(), 0.6)
    valley.put(260, 1266, buildings.cottage(), 0.55)
    scene.add(hazy(AIR, 0.22, valley.art()))


def title_lawn(scene):
    dice = scene.dice
    scene.hills(1295, 14, GRASS, depth=1000)
    scene.patches(22, 1340, 2100, GRASS.light, 0.25, 90)
    scene.add(fill("M490 1300Q520 1340 400 1400H720Q590 1340 570 1300Z", ROAD.light))
    scene.ribbon(1385, 1600, 26, ROAD.light, ROAD.base, rim=ROAD.dark)
    scene.add(fill("M470 1362L400 1412H720L650 1362Z", ROAD.light))
    scene.patches(10, 1420, 1570, ROAD.dark, 0.16)
    scene.scatter(9, 1420, 1570, partial(nature.pebbles, shades=ROAD))
    scene.ribbon(1790, 1990, 60, "#3fb4e6", "#7fe6e6", rim="#2a7f8f", bumps=(1, 2, 5))
    scene.scatter(12, 1840, 1950, stroke("M-30 0q15 -7 30 0t30 0", WHITE, 4, 0.6))
    scene.scatter(4, 1850, 1940, nature.lily(), (1.3, 1.8))
    for plant in (nature.tuft(), nature.tuft(), nature.flower(WHITE), nature.flower(PINK.light), nature.flower(YELLOW.base)):
        for top, bottom, scales in ((1320, 1360, (0.5, 0.7)), (1625, 1745, (0.9, 1.3)), (2040, 2200, (1.3, 1.7))):
            scene.scatter(7, top, bottom, plant, scales)
    scene.add(at(-20, 1372, nature.oak(dice), 1.45), at(1090, 1368, nature.oak(dice, BLOSSOM), 1.25, flip=True),
              at(90, 1376, nature.bush(dice, berries=RED)), at(990, 1372, nature.bush(dice)),
              at(130, 1730, nature.mushroom(), 1.2), at(190, 1746, nature.mushroom(), 0.7), at(930, 1760, nature.rock(dice), 1.3), at(1020, 1780, nature.reeds(LEAF), 1.2))
    scene.mist(1800, 2344, "#0f4448", 0, 0.55, 0.92)
    dusk = tinted(FOREST, "#12383c", 0.45)
    for x, y, scale in ((-10, 2150, 2.3), (1090, 2140, 2.3)):
        scene.add(at(x, y, nature.fern(dusk), scale), at(x, y + 110, nature.bush(dice, dusk), scale))
    scene.scatter(6, 2370, 2400, partial(nature.bush, leaves=dusk), (1.5, 2))
    scene.scatter(16, 1550, 2050, mote(YELLOW.light, 18))


def title():
    scene = Layer(1080, 2340, 3)
    for paint in (title_distance, title_valley, title_lawn):
        paint(scene)
    return svg(1080, 2340, scene.art())


def hero_stage():
    """A terrace above the kingdom, with a round dais in the middle."""
    scene = Layer(1080, 800, 11)
    scene.wash(-10, 520, "#3f9cee", "#8fd3f8", "#fff3d6")
    scene.add(at(540, 400, rays(14, 800, 0.1)))
    clouds(scene, ((270, 190, 0.75), (830, 250, 0.9)))
    peaks(scene, 500, ((240, 0.75), (850, 0.65)), Shades("#c4d9f5", "#aec6ec", "#9ab2e3"), SNOW)
    scene.mist(340, 520, AIR, 0, 0.9)
    scene.hills(460, 26, Shades("#c9efc0", "#a0d9b0", "#86c9a6"))
    baluster = solid("M-9 0Q-22 -22 -7 -46V-66H7V-46Q22 -22 9 0Z", MARBLE, depth=3, line=2)
    scene.add(*(at(x, 540, baluster) for x in range(18, 1080, 45)), solid(box(-10, 460, 1100, 20), MARBLE, depth=4))
    scene.wash(536, 810, MARBLE.base, "#b9a8ac")
    joints = "".join(f"M{540 + i * 110} 540L{540 + i * 210} 800" for i in range(-6, 7)) + "".join(f"M0 {y}H1080" for y in (574, 624, 692, 780))
    scene.add(stroke(joints, MARBLE.dark, 3, 0.6), solid(box(-10, 528, 1100, 16), MARBLE, depth=3), glow(540, 440, 330, "#fffbe0", 0.6))
    for x in (60, 1020):
        scene.add(at(x, 590, buildings.column(MARBLE, 400), 1.45), *(at(x + offset, 0, nature.vine(length, LEAF)) for offset, length in ((-90, 190), (20, 260), (100, 150))),
                  at(x, 0, nature.foliage(scene.dice, LEAF, ((-110, 0, 64), (120, -6, 62), (0, 24, 76)))), at(x, 626, nature.bush(scene.dice, berries=PINK), 1.2))
    scene.add(fill(ellipse(546, 700, 290, 62), "#5a4a68", 0.25), solid("M280 650v30a260 60 0 0 0 520 0v-30Z", tinted(MARBLE, MARBLE.dark, 0.5)),
              solid(ellipse(540, 650, 260, 60), MARBLE), solid(ellipse(540, 648, 208, 44), BRASS, depth=3), solid(ellipse(540, 648, 192, 37), tinted(BLUE, WHITE, 0.15), depth=4),
              stroke(ellipse(540, 648, 140, 25), BLUE.light, 3))
    scene.scatter(12, 200, 600, mote(YELLOW.light))
    return svg(1080, 800, scene.art())


def drifting_clouds():
    layer = Layer(1080, 300, 21)
    clouds(layer, ((170, 130, 0.6), (560, 250, 0.45), (850, 110, 0.35)))
    return svg(1080, 300, f'<g opacity="0.75">{layer.art()}</g>', detail=0.6)


def drifting_water():
    layer = Layer(1080, 200, 22)
    for y, color in ((30, BLUE.light), (80, "#5fb0f0"), (135, BLUE.base)):
        layer.hills(y, 12, Shades(WHITE, color, BLUE.base), (5, 9))
    layer.scatter(14, 50, 190, stroke("M-20 0q10 -5 20 0t20 0", WHITE, 3, 0.6))
    return svg(1080, 200, layer.art(), detail=0.6)


def draw(out):
    out.picture("title/picture", title())
    out.picture("backgrounds/hero_stage", hero_stage())
    out.picture("backgrounds/clouds", drifting_clouds())
    out.picture("backgrounds/water", drifting_water())
