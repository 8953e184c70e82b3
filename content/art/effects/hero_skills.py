"""The heroes' skills, which come from the left and strike at 0.5 s."""
from kit.palette import BLUE, BRASS, GREEN, ORANGE, PURPLE, RED, SHADOW, SLATE, STEEL, TEAL, WOOD, YELLOW

from . import shapes
from .moves import FEET, FLAT, GROUND, bloom, cut, dust, fly, gather, hit, linger, lob, rise, shock_wave, spray, sprout, toss
from .shapes import BLOOD, FROST, SAND
from .timeline import key


def shield_charge(fx):
    for index, y in enumerate((-70, 60, -20, 90, 20)):
        fly(fx, shapes.streak(BLUE), 0.4 + index * 0.03, (-520, y), (-120, y), 1.8)
    for art, size, lead in ((shapes.crescent(BLUE), 0.75, 30), (shapes.heater(BLUE), 1.8, 0)):
        fx.show(art, key(0.05, x=lead - 330, size=size * 0.4, alpha=0), key(0.28, x=lead - 390, size=size, alpha=1), key(0.5, "InQuad", x=lead - 60),
                key(0.62, x=lead - 110), key(0.74, alpha=0))
    bloom(fx, shapes.ring(BLUE), 0.5, size=1.6)
    hit(fx, YELLOW, 0.5, size=1.15)
    spray(fx, shapes.star(), 0.52, 5, 220, size=0.5, life=0.46, angles=(-20, 150), spin=200)


def sundering_slash(fx):
    fx.show(shapes.sword(STEEL), key(0.05, x=-210, y=150, size=1, alpha=0), key(0.32, x=-230, y=190, size=2.2, turn=40, alpha=1),
            key(0.46, "InQuad", x=-50, y=30, turn=-90), key(0.54, x=-70, y=-70, turn=-140, alpha=0))
    for lag, size in ((0, 1.2), (0.05, 0.85)):
        fx.show(shapes.crescent(BRASS), key(0.36 + lag, x=-130, y=70, size=size * 0.6, turn=60, alpha=0), key(0.5 + lag, "Linear", x=-50, y=10, size=size, turn=-5, alpha=1),
                key(0.62 + lag, x=-20, turn=-25), key(0.8 + lag, x=10, turn=-35, alpha=0))
    hit(fx, ORANGE, 0.5)
    toss(fx, shapes.shard(STEEL), 0.52, 7, 200, (0, -40), 0.4)


def earthshaker(fx):
    for index in range(4):
        sprout(fx, shapes.spike(WOOD), 0.16 + index * 0.07, 0.52 + index * 0.07, (-400 + index * 80, FEET), 0.25 + index * 0.08, -18)
    linger(fx, shapes.fissure(ORANGE), 0.4, 1, GROUND, 1.15)
    shock_wave(fx, ORANGE, 0.48, size=2.3)
    bloom(fx, shapes.pillar(ORANGE), 0.46, GROUND, 1.3, 0.45)
    for x, y, size, turn in ((-60, 14, 0.85, 14), (70, 14, 0.95, -14), (0, -6, 1.2, 0), (-120, -18, 0.55, 32), (125, -18, 0.6, -34)):
        sprout(fx, shapes.spike(WOOD), 0.44 + abs(x) / 2500, 0.94, (x, FEET + y), size, turn)
    dust(fx, SAND, 0.5, reach=240)
    toss(fx, shapes.boulder(WOOD), 0.5, 8, 260, size=0.4)


def rending_cut(fx):
    bloom(fx, shapes.glint(RED), 0.1, (-150, 130), 2, 0.26, spin=90)
    bloom(fx, shapes.halo(BLOOD), 0.46, size=2.4, life=0.45, alpha=0.7)
    cut(fx, BLOOD, 0.32, -42, size=1.1, life=0.55)
    cut(fx, BLOOD, 0.45, 42, size=1.1, life=0.45)
    bloom(fx, shapes.flash(BLOOD), 0.5, size=0.7, life=0.22)
    toss(fx, shapes.drop(BLOOD), 0.52, 9, 190, (0, -40), 0.32, spin=-170)


def smoke_bomb(fx):
    lob(fx, shapes.bomb(), 0.46, -440, 150, spin=-420)
    spray(fx, shapes.puff(SHADOW), 0.47, 8, 185, size=1.3, life=0.53, spin=40)
    spray(fx, shapes.puff(PURPLE), 0.5, 5, 105, size=1.1, life=0.48, spin=-40)
    bloom(fx, shapes.flash(PURPLE), 0.46, size=1.1, life=0.2)
    rise(fx, shapes.question(), 0.56, 1, 3, 150, (0, 40), 0.9, 110, 0.36)


def blade_dance(fx):
    for y, size, spin in ((-70, 1.4, -800), (30, 1.2, -950)):
        linger(fx, shapes.swirl(TEAL), 0.1, 0.95, (0, y), size, spin=spin, squash=0.45, alpha=0.85)
    for index, turn in enumerate((-20, 215, 75, 160, -65, 20)):
        at = (fx.dice.uniform(-40, 40), fx.dice.uniform(-30, 50))
        cut(fx, TEAL, 0.2 + index * 0.1, turn, at, 0.9, 0.24)
        bloom(fx, shapes.glint(TEAL), 0.25 + index * 0.1, at, 2.2, 0.2)
    spray(fx, shapes.sword(STEEL), 0.45, 5, 240, size=0.7, life=0.5, spin=-620)


def arrow_rain(fx):
    linger(fx, shapes.sigil(GREEN), 0.04, 0.98, GROUND, 1.35, spin=70, squash=FLAT)
    for index in range(18):
        time, x, y = 0.3 + index * 0.028, (index * 7 % 18 - 8.5) * 19, FEET + fx.dice.uniform(10, 110)
        fly(fx, shapes.streak(GREEN), time, (x - 290, y + 520), (x - 40, y + 72), 2, 0.22)
        fly(fx, shapes.arrow(), time, (x - 250, y + 450), (x, y), 0.9, 0.22, stay=0.2)
        bloom(fx, shapes.flash(GREEN), time, (x + 30, y - 54), 0.32, 0.18)


def hunters_call(fx):
    linger(fx, shapes.sigil(BRASS), 0.02, 0.98, GROUND, 1.3, spin=90, squash=FLAT)
    linger(fx, shapes.halo(BRASS), 0.05, 0.9, (-30, 120), 1.6)
    linger(fx, shapes.horn(), 0.05, 0.9, (-30, 120), 1.2, turn=-12, spin=20)
    for time in (0.25, 0.42, 0.59):
        fx.show(shapes.crescent(YELLOW), key(time, x=50, y=150, size=0.12, turn=20), key(time + 0.34, x=150, y=180, size=0.4, alpha=0))
    rise(fx, shapes.chevron(ORANGE), 0.3, 1, 6, 200, size=0.55, height=170)
    rise(fx, shapes.glint(YELLOW), 0.2, 1, 8, 200, size=0.8)


def fireball(fx):
    for index in range(6):
        bloom(fx, shapes.flame(ORANGE), 0.24 + index * 0.045, (-440 + index * 66, 30 - index * 8), 0.6, 0.24, turn=70)
    fly(fx, shapes.comet(ORANGE), 0.5, (-470, 50), size=1.15, life=0.42)
    spray(fx, shapes.puff(SLATE), 0.58, 5, 190, size=0.8, life=0.42, angles=(10, 170), spin=40)
    spray(fx, shapes.puff(RED), 0.5, 8, 165, size=0.95, spin=40)
    spray(fx, shapes.puff(ORANGE), 0.5, 6, 95, size=0.9, life=0.36, spin=-40)
    hit(fx, YELLOW, 0.49, size=1.2)
    rise(fx, shapes.flame(ORANGE), 0.58, 1, 5, 140, size=0.8, height=80, life=0.32)


def frost_nova(fx):
    linger(fx, shapes.sigil(FROST), 0.04, 0.96, GROUND, 1.4, spin=-90, squash=FLAT)
    gather(fx, shapes.snowflake(), 0.05, 8, 250, size=0.7)
    shock_wave(fx, FROST, 0.46, size=2.4)
    bloom(fx, shapes.halo(FROST), 0.44, size=2.8, life=0.5)
    for turn, size in ((0, 1.25), (24, 1.05), (-24, 1.05), (48, 0.85), (-48, 0.85), (70, 0.62), (-70, 0.62), (10, 0.5), (-16, 0.42)):
        sprout(fx, shapes.spike(FROST), 0.43, 0.94, (-turn * 0.8, FEET - 8), size, turn)
    spray(fx, shapes.snowflake(), 0.5, 8, 280, size=0.6, life=0.48, angles=(-10, 190), spin=160)


SKELETONS = {1: shield_charge, 2: sundering_slash, 3: earthshaker, 7: rending_cut, 8: smoke_bomb, 9: blade_dance, 13: arrow_rain,
             17: fireball, 18: frost_nova}
FLIP_BOOKS = {15: (hunters_call, 500, 560)}
