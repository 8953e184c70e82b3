"""Brushes for heroes and monsters. Path data is absolute, with numbers separated by blanks."""
import math
import re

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
    """A shaded shape whose shade and contour suit its size. An open path grows out of another shape, so it has no lit rim."""
    if not path.endswith("Z"):
        color = color._replace(light=color.base)
    left, top, right, bottom = path_bounds(path)
    size = min(right - left, bottom - top)
    return shaded(
        path,
        color,
        *marks,
        depth=round(min(11, max(1.5, size * 0.11)), 1),
        outline=CONTOUR if size > SMALL_SHAPE else FINE_CONTOUR,
    )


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
    return (
        stroke(path, INK, width + 2 * FINE_CONTOUR)
        + stroke(path, color.dark, width)
        + group(stroke(path, color.base, width * 0.62), transform=shift)
    )


def _thinned(drawing, size):
    """Keeps the contours of an enlarged drawing near the common weight."""

    def thinner(found):
        width = float(found[2])
        return f"{found[1]}{width / size ** 0.7 if width <= CONTOUR else width:.3g}"

    return re.sub(f'(stroke="{INK}" stroke-width=")([0-9.]+)', thinner, drawing)


def put(x, y, *drawings, turn=0, size=1, flip=False):
    """Places drawings made around their own origin; `turn` is clockwise."""
    if size > 1:
        drawings = [_thinned(drawing, size) for drawing in drawings]
    return group(
        *drawings, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({-size if flip else size:g} {size:g})"
    )


def both_sides(*drawings):
    """Drawings and their mirror image."""
    return put(0, 0, *drawings, flip=True) + "".join(drawings)


def scatter(drawing, *places):
    """One drawing at several places, each (x, y), (x, y, turn) or (x, y, turn, size)."""
    return "".join(put(x, y, drawing, **dict(zip(("turn", "size"), rest))) for x, y, *rest in places)


def tufts(x, y, radius, radius_y, count, bulge=0.6):
    """Path data of a scalloped ellipse, for fur and foliage."""
    corners = [
        complex(x + math.cos(math.tau * i / count) * radius, y + math.sin(math.tau * i / count) * radius_y)
        for i in range(count + 1)
    ]
    path = f"M{x + radius:g} {y:g}"
    for start, end in zip(corners, corners[1:]):
        control = (start + end) / 2 - (end - start) * 1j * bulge
        path += f"Q{control.real:.1f} {control.imag:.1f} {end.real:.1f} {end.imag:.1f}"
    return path + "Z"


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
    return put(
        0,
        0,
        put(-(left + right) / 2, -(top + bottom) / 2, drawing),
        size=round(side / max(right - left, bottom - top), 3),
    )
