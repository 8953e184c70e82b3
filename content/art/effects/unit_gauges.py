"""The marker on the ground under a unit."""
from kit.palette import BRASS, INK
from kit.svg import ellipse, fill, stroke, svg


def draw(out):
    ring = ellipse(0, 0, 78, 21)
    marker = fill(ring, BRASS.light, 0.14), stroke(ring, INK, 8, 0.25), stroke(ring, BRASS.light, 4, 0.7)
    out.picture("units/marker", svg(168, 54, *marker, centred=True))
