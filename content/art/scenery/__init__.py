"""Backgrounds, map cards, the map strip, the boss hall and the title picture."""
from kit.svg import clipped, rounded, svg

from . import hall, pages, strip
from .paint import Layer, at
from .themes import THEMES

MIDDLE_TOP, GROUND_TOP = 80, 580  # from the far layer's top


def draw_theme(out, number, theme):
    far, middle, ground = Layer(900, 1100, number), Layer(960, 620, number + 100), Layer(1200, 920, number + 200)
    theme(far, middle, ground)
    for name, layer, detail in (("far", far, 0.7), ("middle", middle, None), ("ground", ground, None)):
        out.picture(f"backgrounds/{number}/{name}", svg(layer.width, layer.height, layer.art(), detail=detail))
    view = far.art() + at(0, MIDDLE_TOP, middle.art()) + at(0, GROUND_TOP, ground.art())
    out.picture(f"maps/{number}", svg(300, 200, clipped(rounded(0, 0, 300, 200, 16), at(0, -42, view, 1 / 3))))


def draw(out):
    for number, theme in enumerate(THEMES, 1):
        draw_theme(out, number, theme)
    for subject in (strip, hall, pages):
        subject.draw(out)
