"""The small pictures that a unit carries: the marker on its ground and the bead of a skill's cooldown."""
from kit.palette import BRASS, INK, YELLOW
from kit.svg import ellipse, fill, shaded, stroke, svg


def draw(out):
    ring = ellipse(0, 0, 78, 21)
    marker = fill(ring, BRASS.light, 0.14), stroke(ring, INK, 8, 0.25), stroke(ring, BRASS.light, 4, 0.7)
    out.picture("units/marker", svg(168, 54, *marker, centred=True))
    out.picture("units/bead", svg(24, 24, shaded(ellipse(0, 0, 10), YELLOW, depth=3, outline=3), centred=True))
