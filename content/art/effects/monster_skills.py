"""The monsters' skills, which come from the right and strike at 0.5 s."""
import math

from kit.palette import BLUE, BRASS, GREEN, ORANGE, PINK, PURPLE, RED, SLATE, STEEL, STONE, TEAL, WOOD, YELLOW

from . import shapes
from .moves import FEET, FLAT, GROUND, bloom, cut, dust, fly, gather, hit, linger, lob, rise, shock_wave, spray, sprout, toss
from .shapes import ACID, BLOOD, FROST, SAND, SMOKE
from .timeline import key

ROW = ((30, FEET + 100), (-40, FEET), (20, FEET - 100))  # where the heroes of a row stand, far to near


def savage_claws(fx):
    for time, turn, shades in ((0.26, -125, ORANGE), (0.46, -55, RED)):
        for lane in (-1, 0, 1):
            across = math.radians(turn + 90)
            cut(fx, shades, time + lane * 0.015, turn, (math.cos(across) * lane * 62, math.sin(across) * lane * 62), 1 - abs(lane) * 0.16, 0.4)
    spray(fx, shapes.streak(RED), 0.52, 9, 240)


def rending_bite(fx):
    linger(fx, shapes.halo(BLOOD), 0.1, 0.85, size=2.1, alpha=0.6)
    for side in (-1, 1):
        fx.show(shapes.jaw(), key(0, x=70, y=side * 70, size=0.6, tall=side, alpha=0), key(0.34, x=10, y=side * 140, size=1.15, alpha=1),
                key(0.48, "InQuad", x=0, y=side * 22), key(0.56, y=side * 34), key(0.72, y=side * 26), key(0.9, alpha=0))
    spray(fx, shapes.streak(BLOOD), 0.48, 10, 230)
    toss(fx, shapes.drop(BLOOD), 0.52, 8, 190, (0, -70), 0.32, spin=-170)


def ground_slam(fx):
    for index in range(4):
        shock_wave(fx, SAND, 0.08 + index * 0.09, (420 - index * 105, FEET), 0.5 + index * 0.15)
        bloom(fx, shapes.puff(SAND), 0.1 + index * 0.09, (420 - index * 105, FEET + 25), 0.6 + index * 0.1)
    linger(fx, shapes.fissure(YELLOW), 0.42, 1, GROUND)
    for time, size in ((0.46, 2.4), (0.58, 1.9)):
        bloom(fx, shapes.ring(BRASS), time, GROUND, size, 0.4, squash=0.55)
    dust(fx, SAND, 0.48, reach=250, size=0.9)
    hit(fx, YELLOW, 0.48, (0, -60), 1.2)
    toss(fx, shapes.boulder(STONE), 0.5, 6, 220)
    rise(fx, shapes.star(), 0.56, 1, 3, 130, (0, 40), 0.45, 90, 0.36)


def rockfall(fx):
    for time, (x, y), size in zip((0.38, 0.5, 0.58), ROW, (1.1, 1.5, 1.25)):
        linger(fx, shapes.gloom(), time - 0.34, time + 0.2, (x, y), size * 0.8, squash=FLAT, alpha=0.6)
        fly(fx, shapes.boulder(STONE), time, (x + 150, y + 560), (x, y + 50), size, 0.3, spin=140, stay=0.2)
        dust(fx, SMOKE, time, (x, y), 150, 0.55, 2)
        toss(fx, shapes.boulder(STONE), time, 5, 160, (x, y), life=0.4)


def acid_spit(fx):
    for time, size in ((0.43, 0.35), (0.48, 0.75), (0.54, 0.3)):
        lob(fx, shapes.comet(ACID), time, 440, 130, size)
    linger(fx, shapes.splat(ACID), 0.48, 1, GROUND, 1.15)
    bloom(fx, shapes.splat(ACID), 0.48, size=1, squash=2.2)
    toss(fx, shapes.drop(ACID), 0.5, 10, 200, (0, -50), 0.38, spin=-170)
    rise(fx, shapes.bubble(ACID), 0.55, 1, 8, 150, height=140, life=0.3)


def spore_cloud(fx):
    for index, (x, y) in enumerate(ROW):
        sprout(fx, shapes.toadstool(), 0.08 + index * 0.08, 0.85, (x * 2.6, y), 1.1)
        spray(fx, shapes.puff(PINK), 0.42 + index * 0.04, 5, 125, (x * 1.6, y + 130), 0.8, 0.5, spin=50)
    spray(fx, shapes.bubble(YELLOW), 0.48, 16, 280, size=0.4, life=0.5)
    bloom(fx, shapes.spiral(PURPLE), 0.52, (0, 40), 1.4, 0.48, spin=400)


def thorn_burst(fx):
    for index, (x, y) in enumerate(ROW):
        time = 0.28 + index * 0.1
        linger(fx, shapes.fissure(GREEN), time - 0.24, 0.96, (x, y), 0.55)
        for offset, size, turn in ((-55, 0.62, 26), (60, 0.7, -24), (0, 0.95, 4)):
            sprout(fx, shapes.bramble(), time + abs(offset) / 1200, 0.86 + index * 0.05, (x + offset, y), size, turn)
        toss(fx, shapes.leaf(GREEN), time + 0.05, 4, 190, (x, y + 40), 0.7)
    toss(fx, shapes.boulder(WOOD), 0.42, 6, 170, size=0.22)


def sticky_web(fx):
    fx.show(shapes.web(), key(0.08, x=560, y=60, size=0.08, alpha=0), key(0.18, "Linear", x=480, size=0.18, turn=60, alpha=1),
            key(0.46, "Linear", x=0, y=0, size=0.6, turn=340), key(0.58, "OutBack", size=1.15, turn=360), key(0.82, y=-12), key(1, "InQuad", y=-50, tall=0.85, alpha=0))
    for y in (30, 55, 80):
        fly(fx, shapes.streak(STEEL), 0.46, (640, y + 10), (110, y - 50), 1.8, 0.34)
    spray(fx, shapes.bubble(SMOKE), 0.48, 9, 260, size=0.4)


def sandstorm(fx):
    for level in range(8):
        y, size, sway = FEET - 50 + level * 52, 0.4 + level * 0.15, 22 * math.sin(level * 1.1)
        for art, scale, alpha in ((shapes.halo(SAND), size * 1.9, 0.9), (shapes.swirl(WOOD if level % 2 else SAND), size, 1)):
            fx.show(art, key(0.02, x=380, y=y, size=scale * 0.4, alpha=0), key(0.25, "Linear", x=210 + sway, size=scale, turn=300, alpha=alpha),
                    key(0.52, "Linear", x=-sway, turn=660), key(0.8, "Linear", x=sway - 90, turn=1020), key(1, "Linear", x=-170, size=scale * 1.2, turn=1260, alpha=0), squash=0.36)
    for index in range(12):
        y = fx.dice.uniform(-200, 230)
        fly(fx, shapes.streak(SAND) if index % 3 else shapes.boulder(SAND), 0.4 + index * 0.045, (340, y), (-300, y + 40), 1.5 if index % 3 else 0.25, 0.34)
    dust(fx, SAND, 0.45, (0, FEET - 50))


def tidal_wave(fx):
    for lag, y, size in ((0, FEET + 60, 0.9), (0.07, FEET - 110, 1.15)):
        fx.show(shapes.breaker(), key(0.02 + lag, x=480, y=y, size=size, tall=0.2, alpha=0), key(0.25 + lag, "Linear", x=290, tall=0.9, alpha=1),
                key(0.48 + lag, "Linear", x=50, tall=1.05), key(0.68 + lag, "Linear", x=-90, tall=0.8), key(0.88 + lag, "Linear", x=-190, wide=1.2, tall=0.2, alpha=0))
    spray(fx, shapes.puff(FROST), 0.56, 6, 190, (-130, -60), 0.6, 0.42, (40, 200), 40)
    toss(fx, shapes.drop(BLUE), 0.52, 10, 260, (-60, -60), 0.32, spin=-170)


def ice_spikes(fx):
    for index, (x, y) in enumerate(ROW):
        linger(fx, shapes.fissure(FROST), 0.05 + index * 0.05, 0.98, (x + 20, y), 0.75)
        for step, size in enumerate((0.3, 0.5, 0.85)):
            sprout(fx, shapes.spike(FROST), 0.2 + step * 0.1 + index * 0.03, 0.95, (x + 140 - step * 75, y), size, 24)
    spray(fx, shapes.glint(FROST), 0.5, 9, 220, life=0.45)


def blizzard(fx):
    for y in (110, -10, -130):
        linger(fx, shapes.swirl(FROST), 0.1, 0.95, (0, y), 1.2, spin=600, squash=0.35, alpha=0.7)
    for index in range(24):
        x, y = fx.dice.uniform(-190, 20), fx.dice.uniform(-240, 60)
        art, size, spin = ((shapes.snowflake(), 0.75, 200), (shapes.comet(FROST), 0.28, None), (shapes.streak(FROST), 1.2, None))[index % 3]
        fly(fx, art, 0.28 + index * 0.026, (x + 180, y + 210), (x, y), size, 0.26, spin, stay=0.1)
    for x in (-110, 120, -40, 50):
        linger(fx, shapes.puff(SMOKE), 0, 1, (x, 250 - abs(x) / 5), 1 - abs(x) / 500)


def thunderbolt(fx):
    linger(fx, shapes.gloom(), 0.05, 0.95, (0, 40), 2.5, alpha=0.45)
    for time, wide in ((0.42, 1.5), (0.57, -1.3)):
        fx.show(shapes.lightning(YELLOW), key(time, y=FEET - 50, wide=wide), key(time + 0.12), key(time + 0.2, alpha=0))
    shock_wave(fx, YELLOW, 0.46, (0, FEET - 50), 1.7)
    hit(fx, YELLOW, 0.46, (0, FEET - 20), 0.85)
    for x in (-120, 120, -50, 50):
        linger(fx, shapes.puff(SLATE), 0, 1, (x, 255 - abs(x) / 6), 1.05 - abs(x) / 500)
    for time, x in ((0.14, -60), (0.26, 70)):
        bloom(fx, shapes.glint(YELLOW), time, (x, 230), 2, 0.18)


def flame_breath(fx):
    linger(fx, shapes.halo(RED), 0.3, 0.95, size=2.8, alpha=0.7)
    for index in range(22):
        time, spread = 0.1 + index * 0.022, math.sin(index * 2.4)
        fx.show(shapes.flame(RED if index % 3 == 0 else ORANGE), key(time, x=430, y=50, size=0.2, turn=90 - spread * 14),
                key(time + 0.28, "Linear", x=90, y=spread * 95, size=1.25), key(time + 0.4, x=10, y=spread * 125 + 20, size=1.5, turn=60, alpha=0))
    rise(fx, shapes.glint(ORANGE), 0.45, 1, 8, 150, size=0.7, life=0.3)


def war_frenzy(fx):
    gather(fx, shapes.streak(RED), 0, 10, 280, size=1.3)
    linger(fx, shapes.halo(RED), 0.3, 0.95, (0, 30), 3, alpha=0.45)
    for time in (0.4, 0.51, 0.62):
        bloom(fx, shapes.ring(RED), time, (0, 30), 2.2, 0.36)
    rise(fx, shapes.flame(BLOOD), 0.36, 1, 9, 190, (0, FEET - 40), 0.9, 170, 0.34)
    linger(fx, shapes.anger(), 0.42, 0.98, (-110, 200), 1.2, turn=15)


def meteor(fx):
    linger(fx, shapes.sigil(RED), 0, 0.6, GROUND, 1.6, spin=80, squash=0.45)
    linger(fx, shapes.fissure(RED), 0.48, 1, GROUND, 1.25)
    fly(fx, shapes.meteor(), 0.5, (480, 560), (0, -50), 2, 0.42)
    bloom(fx, shapes.ring(ORANGE), 0.5, GROUND, 2.7, 0.4, squash=0.5)
    spray(fx, shapes.puff(SLATE), 0.54, 7, 270, GROUND, 1.1, 0.46, (0, 180), 40)
    spray(fx, shapes.puff(ORANGE), 0.5, 7, 190, GROUND, 1.1, 0.4, (0, 180), 40)
    hit(fx, ORANGE, 0.49, (0, -50), 1.6)
    toss(fx, shapes.boulder(SLATE), 0.52, 7, 290, size=0.35)


def stone_skin(fx):
    shock_wave(fx, SAND, 0.48)
    for index in range(10):
        across, up = math.cos(index * math.tau / 10), math.sin(index * math.tau / 10)
        fx.show(shapes.boulder(STONE), key(index * 0.015, x=across * 250, y=FEET - 20, size=0.2, alpha=0), key(0.32, y=50 + up * 240, size=0.7, turn=120, alpha=1),
                key(0.5, "InQuad", x=across * 135, y=50 + up * 150, size=0.85, turn=index * 36), key(0.76), key(0.96, x=across * 110, y=50 + up * 120, alpha=0))
    linger(fx, shapes.heater(STONE), 0.46, 0.98, (0, 50), 1.5)
    spray(fx, shapes.glint(BRASS), 0.5, 7, 240, (0, 50))


def soul_drain(fx):
    linger(fx, shapes.gloom(), 0.05, 0.9, size=2.2, alpha=0.7)
    linger(fx, shapes.swirl(PURPLE), 0.05, 0.9, size=1.05, spin=-560)
    gather(fx, shapes.streak(TEAL), 0.1, 8, 220)
    bloom(fx, shapes.ring(TEAL), 0.46, size=1.3)
    for time, arc, size in ((0.42, 130, 1), (0.5, -50, 0.65), (0.58, 60, 0.75)):
        fx.show(shapes.spirit(TEAL), key(time, size=0.2, alpha=0), key(time + 0.14, x=50, y=arc * 0.7, size=size, turn=-25, alpha=1),
                key(time + 0.28, "Linear", x=230, y=arc, turn=-70), key(time + 0.42, "Linear", x=440, y=40, size=size * 0.5, turn=-100, alpha=0))


def crystal_barrier(fx):
    linger(fx, shapes.sigil(PURPLE), 0.02, 0.96, GROUND, 1.4, spin=70, squash=FLAT)
    linger(fx, shapes.dome(PINK), 0.42, 1, (0, 60), 1.45)
    for index, x in enumerate((-190, 190, -130, 130, -50, 50)):
        sprout(fx, shapes.spike(PINK if index % 4 in (0, 3) else PURPLE), 0.2 + index * 0.04, 0.96, (x, FEET - 55 + abs(x) / 4), 0.4 + abs(x) / 480, -x / 14)
    spray(fx, shapes.glint(PINK), 0.5, 9, 260, (0, 60), 1.2, 0.45)


def eclipse(fx):
    linger(fx, shapes.gloom(), 0, 1, size=3.3, alpha=0.85)
    linger(fx, shapes.sigil(PURPLE), 0.2, 0.96, (0, FEET - 50), 1.6, spin=-80, squash=0.42)
    for index, x in enumerate((0, -140, 140)):
        sprout(fx, shapes.pillar(PURPLE), 0.42 + index * 0.04, 0.9, (x, FEET - 50), 0.8)
    linger(fx, shapes.halo(YELLOW), 0, 0.42, (0, 190), 1.6)
    linger(fx, shapes.black_sun(), 0.16, 0.98, (0, 190), 0.95, spin=50)
    bloom(fx, shapes.ring(PINK), 0.46, (0, 40), 2)
    rise(fx, shapes.flame(PURPLE), 0.48, 1, 8, 220, (0, FEET - 90), 0.7, 120, 0.32)


SKELETONS = {103: savage_claws, 105: ground_slam, 106: rockfall, 107: acid_spit, 108: spore_cloud, 109: thorn_burst, 110: sticky_web,
             111: sandstorm, 112: tidal_wave, 116: flame_breath, 117: war_frenzy, 118: meteor, 119: stone_skin, 120: soul_drain,
             121: crystal_barrier}
FLIP_BOOKS = {104: (rending_bite, 520, 520), 113: (ice_spikes, 500, 560), 114: (blizzard, 520, 680), 115: (thunderbolt, 520, 700),
              122: (eclipse, 680, 700)}
