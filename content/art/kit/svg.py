"""Brushes: small functions that return SVG text."""
import zlib

from .palette import INK, OUTLINE


def svg(width, height, *body, centred=False, slices=None, detail=None):
    """A whole picture. With `centred` the origin is its middle; y points down as always in SVG."""
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    extra = (f' data-slice="{slices}"' if slices else "") + (f' data-detail="{detail}"' if detail else "")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left:g} {top:g} {width} {height}" stroke-linejoin="round" stroke-linecap="round"{extra}>'
            f'{"".join(body)}</svg>')


def unique_id(*what):
    """An element id that is the same on every run, so that unchanged pictures are not rendered again."""
    return f"i{zlib.crc32(repr(what).encode()):x}"


def group(*body, transform=None, opacity=None):
    extra = (f' transform="{transform}"' if transform else "") + (f' opacity="{opacity}"' if opacity is not None else "")
    return f'<g{extra}>{"".join(body)}</g>'


def fill(path, color, opacity=1):
    return f'<path d="{path}" fill="{color}" opacity="{opacity}"/>'


def stroke(path, color=INK, width=OUTLINE, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}"/>'


def clipped(path, *body):
    name = unique_id(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(body)}</g>'


def shaded(path, shades, *marks, depth=7, outline=OUTLINE):
    """An outlined shape with a lit rim at the upper left and shade at the lower right. `marks` are painted inside it."""
    lit = group(fill(path, shades.base), transform=f"translate({depth * 1.45:g} {depth * 1.45:g})")
    face = group(clipped(path, fill(path, shades.light), lit), transform=f"translate({-depth:g} {-depth:g})")
    return clipped(path, fill(path, shades.dark), face, *marks) + (stroke(path, INK, outline) if outline else "")


def ellipse(x, y, radius, radius_y=None):
    """Path data of a circle or an ellipse."""
    arc = f"a{radius:g} {radius_y or radius:g} 0 1 0"
    return f"M{x - radius:g} {y:g}{arc} {2 * radius:g} 0{arc} {-2 * radius:g} 0Z"


def rounded(x, y, width, height, radius):
    """Path data of a rounded rectangle."""
    arc = f"a{radius:g} {radius:g} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius:g} {y:g}h{across:g}{arc} {radius:g} {radius:g}v{down:g}{arc} {-radius:g} {radius:g}"
            f"h{-across:g}{arc} {-radius:g} {-radius:g}v{-down:g}{arc} {radius:g} {-radius:g}Z")


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def glow(x, y, radius, color, opacity=1, radius_y=None):
    """A soft light that has faded to nothing at `radius`."""
    name = unique_id(color, "glow")
    stops = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>'
                    for at, alpha in ((0, 1), (0.45, 0.5), (1, 0)))
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(ellipse(x, y, radius, radius_y), f"url(#{name})", opacity)


def gradient(path, *colors, across=False):
    """A shape filled with evenly spaced colours, top to bottom or left to right."""
    name = unique_id(colors, across)
    stops = "".join(f'<stop offset="{i / (len(colors) - 1):.3f}" stop-color="{color}"/>' for i, color in enumerate(colors))
    return (f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{stops}</linearGradient>'
            + fill(path, f"url(#{name})"))
