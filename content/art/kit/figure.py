"""Brushes for heroes and monsters. Path data is absolute, with numbers separated by blanks."""
import math

from .bounds import drawing_bounds, path_bounds
from .palette import INK, Shades, mix
from .svg import ellipse, fill, group, polygon, shaded, stroke, svg

WHITE = "#ffffff"
CONTOUR = 4.2
FINE_CONTOUR = 3
SMALL_SHAPE = 20


def shades(base):
    """Warm light and cool shade for a colour that the palette lacks."""
    return Shades(mix(base, "#fffbe6", 0.42), base, mix(base, "#2c1a4d", 0.34))


def cel(path, color, *marks):
    """A shaded shape whose shade and contour suit its size."""
    left, top, right, bottom = path_bounds(path)
    size = min(right - left, bottom - top)
    return shaded(path, color, *marks, depth=round(min(11, max(1.5, size * 0.11)), 1),
                  outline=CONTOUR if size > SMALL_SHAPE else FINE_CONTOUR)


def flat(path, color, width=FINE_CONTOUR):
    return fill(path, color) + stroke(path, INK, width)


def line(path, color=INK, width=FINE_CONTOUR, opacity=1):
    return stroke(path, color, width, opacity)


def dot(x, y, radius, color, radius_y=None, opacity=1):
    return fill(ellipse(x, y, radius, radius_y), color, opacity)


def ball(x, y, radius, color, *marks, tall=None):
    return cel(ellipse(x, y, radius, tall), color, *marks)


def tube(path, color, width):
    """A shaded rod along a path: a shaft, a trim or a thin limb."""
    shift = f"translate({-width * 0.14:.1f} {-width * 0.14:.1f})"
    return (stroke(path, INK, width + 2 * FINE_CONTOUR) + stroke(path, color.dark, width)
            + group(stroke(path, color.base, width * 0.62), transform=shift))


def put(x, y, *drawings, turn=0, size=1, flip=False):
    """Places drawings made around their own origin; `turn` is clockwise."""
    return group(*drawings, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({-size if flip else size:g} {size:g})")


def both_sides(*drawings):
    """Drawings and their mirror image."""
    return put(0, 0, *drawings, flip=True) + "".join(drawings)


def scatter(drawing, *places):
    """One drawing at several places, each (x, y), (x, y, turn) or (x, y, turn, size)."""
    return "".join(put(x, y, drawing, **dict(zip(("turn", "size"), rest))) for x, y, *rest in places)


def tufts(x, y, radius, radius_y, count, puff=1.25, lean=0.5):
    """Path data of a scalloped ellipse: fur or foliage when `puff` is above 1, spikes when below."""
    def point(step, reach):
        angle = math.tau * step / count
        return f"{x + math.cos(angle) * radius * reach:.1f} {y + math.sin(angle) * radius_y * reach:.1f}"
    return f"M{point(0, 1)}" + "".join(f"Q{point(i + lean, puff)} {point(i + 1, 1)}" for i in range(count)) + "Z"


def star(x, y, radius, points=5, waist=0.48):
    """Path data of a star with a point straight up."""
    reaches = [(radius * (waist if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
    return polygon([(x + reach * math.sin(angle), y - reach * math.cos(angle)) for reach, angle in reaches])


def cropped(drawing, detail):
    """The smallest picture that holds the drawing, and where its centre lies."""
    left, top, right, bottom = drawing_bounds(drawing)
    left, top = math.floor(left) - 1, math.floor(top) - 1
    width, height = math.ceil(right) + 1 - left, math.ceil(bottom) + 1 - top
    return svg(width, height, put(-left, -top, drawing), detail=detail), left + width / 2, top + height / 2


def fitted(drawing, side):
    """The drawing scaled to fill a square around the origin."""
    left, top, right, bottom = drawing_bounds(drawing)
    return put(0, 0, put(-(left + right) / 2, -(top + bottom) / 2, drawing), size=round(side / max(right - left, bottom - top), 3))
