"""What shows on one unit: buffs and the shield, which loop, and healing, revival, levelling and death.

Skeletons stand on the unit's feet. Flip-books are centred, with the feet at `FEET`.
"""
import math

from kit.palette import BLUE, BRASS, GREEN, ORANGE, PINK, PURPLE, RED, SLATE, TEAL, YELLOW

from . import shapes
from .lettering import word
from .moves import FEET, FLAT, GROUND, bloom, dust, linger, rise, shock_wave, spray, sprout
from .shapes import BLOOD, FROST, SMOKE
from .timeline import Pose, key

CHEST, OVERHEAD = 115, 250
LANES = (-62, 48, -14, 70, -40, 20)


def swell(share):
    return math.sin(math.pi * share)


def sway(share):
    return math.sin(math.tau * share)


def orbit(y, radius, size, spin=0):
    """Circles the unit, smaller and fainter on the far side."""
    def motion(share, _):
        near = -sway(share)
        return Pose(math.cos(math.tau * share) * radius, y - near * radius * 0.25, size * (1 + near * 0.2), turn=spin * share, alpha=0.75 + near * 0.25)
    return motion


def drift(start, end, size, turn=0):
    """Moves from one height to another, each picture in a lane of its own."""
    return lambda share, index: Pose(LANES[index], start + (end - start) * share, size * (0.6 + 0.4 * swell(share)), turn=turn, alpha=min(1, 2 * swell(share)))


def dizziness(fx):
    fx.repeat(shapes.ring(YELLOW), lambda share, _: Pose(y=OVERHEAD, size=0.52, alpha=0.7), squash=0.25)
    fx.repeat(shapes.star(), orbit(OVERHEAD, 66, 0.36, 144), 4)


def bluntness(fx):
    fx.repeat(shapes.ball_and_chain(), lambda share, _: Pose(-62, 26, 0.8, turn=sway(share) * 4))
    fx.repeat(shapes.chevron(BLUE), drift(170, 60, 0.32, 180), 2)


def titans_body(fx):
    fx.repeat(shapes.ring(BRASS), lambda share, _: Pose(size=0.5 + share * 0.6, alpha=swell(share)), 2, FLAT)
    fx.repeat(shapes.pillar(BRASS), lambda share, _: Pose(y=-10, wide=1.3, tall=0.85, alpha=0.35 + sway(share) * 0.1))
    fx.repeat(shapes.glint(BRASS), drift(20, 300, 0.7), 4)


def bleed(fx):
    fx.repeat(shapes.splat(BLOOD), lambda share, _: Pose(y=-6, size=0.36 + sway(share) * 0.02, alpha=0.75))
    fx.repeat(shapes.drop(BLOOD), drift(160, 10, 0.3), 4)


def hayate(fx):
    fx.repeat(shapes.swirl(TEAL), lambda share, _: Pose(y=14, size=0.72, turn=-480 * share, alpha=0.85), squash=FLAT)
    fx.repeat(shapes.streak(TEAL), lambda share, index: Pose(70 - 190 * share, CHEST + LANES[index] * 1.2, 0.9, alpha=swell(share)), 4)
    fx.repeat(shapes.leaf(GREEN), orbit(70, 100, 0.45, 360), 2)


def frozen(fx):
    fx.repeat(shapes.ice_block(), lambda share, _: Pose(y=-6))
    fx.repeat(shapes.glint(FROST), lambda share, index: Pose(LANES[index] * 1.2, 220 - index * 70, swell(share), turn=90 * share), 3)


def traveller_sword(fx):
    fx.repeat(shapes.sigil(ORANGE), lambda share, _: Pose(size=0.62, turn=90 * share, alpha=0.8), squash=FLAT)
    fx.repeat(shapes.sword(BRASS), orbit(90, 100, 0.5), 3)


def chaos(fx):
    fx.repeat(shapes.spiral(PURPLE), lambda share, _: Pose(y=OVERHEAD + 10, size=0.75, turn=360 * share))
    fx.repeat(shapes.question(), orbit(OVERHEAD + 5, 70, 0.48), 2)


def burn(fx):
    fx.repeat(shapes.halo(ORANGE), lambda share, _: Pose(y=60, size=1.2, alpha=0.4 + sway(share) * 0.1))
    fx.repeat(shapes.flame(ORANGE), drift(-5, 90, 0.6), 6)


def vulnerability(fx):
    fx.repeat(shapes.halo(PURPLE), lambda share, _: Pose(70, 200, 0.7, alpha=0.6 + sway(share) * 0.3))
    fx.repeat(shapes.broken_shield(), lambda share, _: Pose(70, 200 + sway(share) * 6, 0.58))


def weakness(fx):
    fx.repeat(shapes.gloom(), lambda share, _: Pose(y=CHEST, size=1.3, alpha=0.25 + sway(share) * 0.08))
    fx.repeat(shapes.chevron(PURPLE), drift(230, 90, 0.4, 180), 3)


def shield_wall(fx):
    fx.repeat(shapes.ring(BLUE), lambda share, _: Pose(y=70, size=0.84, alpha=0.5), squash=0.25)
    fx.repeat(shapes.heater(BLUE), orbit(70, 104, 0.5), 3)


def shield(fx):
    fx.repeat(shapes.dome(FROST), lambda share, _: Pose(y=CHEST, size=1 + sway(share) * 0.02, alpha=0.85 + sway(share) * 0.12))


def heal(fx):
    shock_wave(fx, GREEN, 0, size=1)
    sprout(fx, shapes.pillar(GREEN), 0, 0.8, size=0.75)
    rise(fx, shapes.cross(GREEN), 0.05, 1, 6, 100, size=0.48, height=190, life=0.55)
    rise(fx, shapes.glint(GREEN), 0, 1, 6, 110, size=0.6, height=210, life=0.5)


def revival(fx):
    linger(fx, shapes.sigil(YELLOW), 0, 1, GROUND, 0.9, spin=90, squash=FLAT)
    sprout(fx, shapes.pillar(YELLOW), 0.08, 1, size=0.9)
    for side in (-1, 1):
        fx.show(shapes.wing(), key(0.2, x=side * 14, y=-20, size=0.3, wide=side, turn=side * -50, alpha=0), key(0.55, "OutBack", y=50, size=1.05, turn=side * 8, alpha=1),
                key(0.8, y=70, turn=0), key(1, y=100, alpha=0))
    linger(fx, shapes.ring(YELLOW), 0.4, 1, (0, 160), 0.4, squash=FLAT)
    rise(fx, shapes.glint(PINK), 0.1, 1, 9, 130, size=0.7, height=230)


def level_up(fx):
    sprout(fx, shapes.pillar(BRASS), 0, 0.85, size=0.85)
    for time in (0, 0.14, 0.28):
        fx.show(shapes.ring(YELLOW), key(time, y=FEET, size=0.95), key(time + 0.5, y=110, size=0.55, alpha=0), squash=FLAT)
    rise(fx, shapes.chevron(YELLOW), 0.05, 0.9, 4, 120, size=0.4)
    spray(fx, shapes.star(), 0.25, 6, 140, (0, 120), 0.3, 0.5, spin=160)
    fx.show(word("LEVEL UP", BRASS), key(0.1, y=60, size=0.1), key(0.34, "OutBack", y=150, size=0.42), key(0.86, y=170), key(1, y=185, alpha=0))


def death(fx):
    body = (0, 130)
    shock_wave(fx, SMOKE, 0, (0, 0), 1.6)
    dust(fx, SMOKE, 0.02, (0, 20))
    spray(fx, shapes.puff(SLATE), 0, 6, 150, body, 1, 0.5, spin=-50)
    spray(fx, shapes.puff(SMOKE), 0, 7, 105, body, 1.1, 0.55, spin=50)
    bloom(fx, shapes.flash(RED), 0, body, 1.1, 0.2)
    spray(fx, shapes.star(), 0.03, 6, 240, body, 0.4, 0.5, spin=220)
    fx.show(shapes.spirit(FROST), key(0.18, y=140, size=0.4, alpha=0), key(0.4, x=14, y=220, size=1, turn=-8, alpha=1),
            key(0.6, "InOutSine", x=-12, y=280, turn=8), key(0.8, "Linear", x=10, y=350, turn=-6, alpha=0))


LOOPS = {"buff_dizziness": dizziness, "buff_bluntness": bluntness, "buff_titans_body": titans_body, "buff_bleed": bleed, "buff_hayate": hayate,
         "buff_frozen": frozen, "buff_traveller_sword": traveller_sword, "buff_chaos": chaos, "buff_burn": burn,
         "buff_vulnerability": vulnerability, "buff_weakness": weakness, "buff_dunqiang": shield_wall, "shield": shield}
FLIP_BOOKS = {"heal": (heal, 320, 440), "revival": (revival, 400, 520), "level_up": (level_up, 400, 520)}
