"""Brushes for icons. A motif is drawn around the origin and keeps within 56 units of it."""
import math

from .palette import INK
from .svg import clipped, ellipse, fill, group, polygon, shaded, stroke, svg

ICON_SIZE = 128
LINE = 3.5  # lines inside an icon; `sticker` thickens its silhouette to the full outline
WHITE = "#ffffff"


def part(path, shades, *marks, depth=4.5):
    """One outlined and shaded piece of a motif."""
    lit = depth * 2 + LINE / 2  # wide enough to show beside the outline
    face = clipped(path, fill(path, shades.light), place(fill(path, shades.base), x=lit, y=lit))
    return clipped(path, fill(path, shades.dark), place(face, x=-depth * 1.2, y=-depth * 1.2), *marks) + stroke(path, INK, LINE)


def flat(path, color):
    return fill(path, color) + stroke(path, INK, LINE)


def line(path, color=INK, width=3, opacity=1):
    return stroke(path, color, width, opacity)


def rod(path, shades, width=8):
    """A line as an outlined, rounded bar: handles, cords, horns."""
    lit = group(stroke(path, shades.light, width * 0.3), transform=f"translate({-width * 0.17:g} {-width * 0.17:g})")
    return stroke(path, INK, width + 2 * LINE) + stroke(path, shades.base, width) + lit


def place(*body, x=0, y=0, scale=1, turn=0):
    return group(*body, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})")


def flipped(*body):
    return group(*body, transform="scale(-1 1)")


def paired(*body):
    """The body and its mirror image."""
    return flipped(*body) + group(*body)


def around(count, *body, start=0):
    return "".join(place(*body, turn=start + 360 * index / count) for index in range(count))


def polar(radius, degrees):
    """A point, by its angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_path(points, outer, inner):
    return polygon([polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points)])


def regular_path(sides, radius, start=0):
    return polygon([polar(radius, start + 360 * index / sides) for index in range(sides)])


def twinkle(x, y, size, color=WHITE):
    pinch = size * 0.14
    return place(around(4, fill(f"M0 {-size}Q{pinch:g} {-pinch:g} {size} 0L-1 1Z", color)), x=x, y=y)


def gleam(path, width=4):
    return stroke(path, WHITE, width, 0.8)


def bead(x, y, radius, shades):
    """A rivet, pearl or round-cut stone."""
    spot = fill(ellipse(x - radius * 0.3, y - radius * 0.35, radius * 0.28), WHITE, 0.9)
    return shaded(ellipse(x, y, radius), shades, spot, depth=radius * 0.25, outline=min(LINE, radius * 0.5))


def sticker(*body, shadow=3):
    """Thickens the silhouette and lets it cast a short shadow, so that it reads on any ground."""
    return ('<filter id="sticker" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>'
            '<feComponentTransfer result="grown"><feFuncA type="linear" slope="7" intercept="-0.3"/></feComponentTransfer>'
            f'<feFlood flood-color="{INK}"/><feComposite in2="grown" operator="in" result="edge"/>'
            f'<feOffset dy="{shadow}"/><feComponentTransfer result="shadow"><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
            '<feMerge><feMergeNode in="shadow"/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            f'<g filter="url(#sticker)">{"".join(body)}</g>')


def blurred(spread, *body):
    name = f"blur{round(spread * 10)}"
    return (f'<filter id="{name}" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="{spread}"/></filter>'
            f'<g filter="url(#{name})">{"".join(body)}</g>')


def icon(*body, size=ICON_SIZE, detail=None):
    """A square picture of one motif."""
    return svg(size, size, place(sticker(*body), scale=size / ICON_SIZE), centred=True, detail=detail)
