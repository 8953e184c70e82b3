"""Motions that many effects share. `at` is (x, y); `time` is when the motion starts, or when a projectile arrives."""
import math

from . import shapes
from .timeline import key

FEET = -110  # the ground below a skill's point of impact
FLAT = 0.32  # how much a circle on the ground is foreshortened
CENTRE = (0, 0)
GROUND = (0, FEET)


def bloom(fx, art, time, at=CENTRE, size=1, life=0.35, turn=0, spin=0, squash=1, alpha=1):
    """Swells and fades."""
    fx.show(art, key(time, x=at[0], y=at[1], size=size * 0.4, turn=turn, alpha=alpha), key(time + life * 0.45, size=size * 0.9, turn=turn + spin * 0.6),
            key(time + life, "Linear", size=size, turn=turn + spin, alpha=0), squash=squash)


def linger(fx, art, start, end, at=CENTRE, size=1, turn=0, spin=0, squash=1, alpha=1):
    """Pops up, stays, and fades."""
    fx.show(art, key(start, x=at[0], y=at[1], size=size * 0.3, turn=turn, alpha=0), key(start + 0.12, size=size, turn=turn + spin * 0.2, alpha=alpha),
            key(end - 0.15, "Linear", turn=turn + spin * 0.85), key(end, "Linear", turn=turn + spin, alpha=0), squash=squash)


def spray(fx, art, time, count, reach, at=CENTRE, size=1, life=0.4, angles=(0, 360), spin=None):
    """Flies outwards. Without `spin` each piece points the way it goes."""
    for index in range(count):
        angle = angles[0] + (angles[1] - angles[0]) * (index + fx.dice.random()) / count
        far, scale = reach * fx.dice.uniform(0.65, 1), size * fx.dice.uniform(0.65, 1.1)
        across, up = math.cos(math.radians(angle)) * far, math.sin(math.radians(angle)) * far
        turn = angle if spin is None else 0
        fx.show(art, key(time, x=at[0] + across * 0.15, y=at[1] + up * 0.15, size=scale * 0.7, turn=turn),
                key(time + life * 0.6, x=at[0] + across * 0.88, y=at[1] + up * 0.88, size=scale, turn=turn + (spin or 0) * 0.7),
                key(time + life, "Linear", x=at[0] + across, y=at[1] + up, size=scale * 0.5, turn=turn + (spin or 0), alpha=0))


def gather(fx, art, time, count, reach, at=CENTRE, size=1, life=0.3):
    """Is drawn inwards."""
    for index in range(count):
        angle, start = math.tau * (index + fx.dice.random()) / count, time + fx.dice.uniform(0, 0.12)
        across, up = math.cos(angle) * reach, math.sin(angle) * reach
        fx.show(art, key(start, x=at[0] + across, y=at[1] + up, size=size, turn=math.degrees(angle) + 180, alpha=0),
                key(start + life * 0.4, "Linear", x=at[0] + across * 0.8, y=at[1] + up * 0.8, alpha=1),
                key(start + life, "InQuad", x=at[0], y=at[1], size=size * 0.4, alpha=0.3), key(start + life + 0.01, alpha=0))


def toss(fx, art, time, count, reach, at=GROUND, size=0.3, life=0.45, spin=260):
    """Is thrown up and falls back."""
    for index in range(count):
        across = reach * (2 * (index + fx.dice.random()) / count - 1)
        up, scale = reach * fx.dice.uniform(0.5, 1.1), size * fx.dice.uniform(0.6, 1.2)
        fx.show(art, *(key(time + life * share, "Linear", x=at[0] + across * share, y=at[1] + up * 4 * share * (0.95 - share * 0.9), size=scale,
                           turn=math.copysign(spin, -across) * share, alpha=min(1, 4 * (1 - share))) for share in (i / 6 for i in range(7))))


def rise(fx, art, start, end, count, spread, at=GROUND, size=1, height=200, life=0.4):
    """Drifts upwards, one after another."""
    lanes = fx.dice.sample(range(count), count)
    for index, lane in enumerate(lanes):
        time = start + (end - life - start) * index / max(count - 1, 1)
        x, y, scale = at[0] + spread * (2 * (lane + 0.5) / count - 1), at[1] + fx.dice.uniform(0, 70), size * fx.dice.uniform(0.65, 1.1)
        fx.show(art, key(time, x=x, y=y, size=scale * 0.3, alpha=0), key(time + life * 0.3, "Linear", y=y + height * 0.3, size=scale, alpha=1),
                key(time + life * 0.7, "Linear", y=y + height * 0.7), key(time + life, "Linear", y=y + height, size=scale * 0.6, alpha=0))


def fly(fx, art, time, source, at=CENTRE, size=1, life=0.25, spin=None, stay=0.02):
    """Flies straight and arrives at `time`."""
    turn = math.degrees(math.atan2(at[1] - source[1], at[0] - source[0])) if spin is None else 0
    near = [a + (b - a) * 0.12 for a, b in zip(source, at)]
    fx.show(art, key(time - life, x=source[0], y=source[1], size=size * 0.6, turn=turn, alpha=0),
            key(time - life * 0.72, "Linear", x=near[0], y=near[1], size=size, alpha=1),
            key(time, "Linear", x=at[0], y=at[1], turn=turn + (spin or 0)), key(time + stay, "InQuad", alpha=0))


def lob(fx, art, time, source, height, size=1, life=0.42, spin=None):
    """Flies in an arc and arrives on the origin at `time`."""
    def step(share):
        heading = math.degrees(math.atan2(height * 4 * (1 - 2 * share), -source)) % 360
        return key(time - life * (1 - share), "Linear", x=source * (1 - share), y=height * 4 * share * (1 - share), size=size,
                   turn=heading if spin is None else spin * share, alpha=min(1, share * 8))
    fx.show(art, *(step(i / 8) for i in range(9)), key(time + 0.02, alpha=0))


def sprout(fx, art, start, end, at=GROUND, size=1, turn=0):
    """Shoots out of the ground and sinks back."""
    fx.show(art, key(start, x=at[0], y=at[1], size=size, wide=0.6, tall=0.05, turn=turn), key(start + 0.13, "OutBack", wide=1, tall=1),
            key(end - 0.14), key(end, "InQuad", tall=0.3, alpha=0))


def cut(fx, shades, time, turn, at=CENTRE, size=1, life=0.34):
    """A blade's line, drawn in the direction `turn`."""
    back = 170 * size
    fx.show(shapes.gash(shades), key(time, x=at[0] - math.cos(math.radians(turn)) * back, y=at[1] - math.sin(math.radians(turn)) * back, size=size, wide=0.15, turn=turn),
            key(time + 0.08, x=at[0], y=at[1], wide=1), key(time + life * 0.6, "Linear"), key(time + life, "InQuad", wide=1.1, tall=0.1, alpha=0))


def hit(fx, shades, time, at=CENTRE, size=1):
    bloom(fx, shapes.halo(shades), time, at, size * 2.2, 0.36, alpha=0.8)
    bloom(fx, shapes.flash(shades), time, at, size, 0.24, turn=fx.dice.uniform(0, 90))
    spray(fx, shapes.streak(shades), time, 8, 210 * size, at, size, 0.34)


def shock_wave(fx, shades, time, at=GROUND, size=2):
    bloom(fx, shapes.ring(shades), time, at, size, 0.38, squash=FLAT)


def dust(fx, shades, time, at=GROUND, reach=190, size=0.7, count=3):
    """Rolls away along the ground on both sides."""
    for angles in ((-8, 22), (158, 188)):
        spray(fx, shapes.puff(shades), time, count, reach, at, size, 0.42, angles, spin=30)
