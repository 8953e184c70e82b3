"""Brushes for landscapes. Scenery is outlined in its own darkest colour, never in ink, so that the units stand out."""
import math
import random

from kit.palette import INK, Shades, mix
from kit.svg import clipped, ellipse, fill, glow, gradient, group, polygon, shaded, stroke, unique_id

WHITE = "#ffffff"
BLEED = 40  # how far a band runs past a tile's sides, so that no edge of it shows at the seam


def box(x, y, width, height):
    return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"


def at(x, y, art, scale=1, turn=0, flip=False):
    """Places a prop, which stands on its origin."""
    return group(art, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})")


def edge_of(shades):
    return mix(shades.dark, INK, 0.45)


def solid(path, shades, *marks, depth=6, line=3):
    return shaded(path, shades, *marks, depth=depth, outline=0) + stroke(path, edge_of(shades), line)


def limb(path, shades, width):
    """A branch, stem or rope."""
    return (stroke(path, edge_of(shades), width + 5) + stroke(path, shades.base, width)
            + at(-width * 0.2, -width * 0.2, stroke(path, shades.light, width * 0.3, 0.7)))


def fade(path, color, *opacities):
    """One colour whose opacity changes from top to bottom."""
    name = unique_id(color, opacities)
    stops = "".join(f'<stop offset="{i / (len(opacities) - 1):.3f}" stop-color="{color}" stop-opacity="{opacity}"/>'
                    for i, opacity in enumerate(opacities))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + fill(path, f"url(#{name})")


def hazy(color, share, *body):
    """Whatever is in `body`, seen through air of that colour."""
    red, green, blue = (int(color[i:i + 2], 16) / 255 * share for i in (1, 3, 5))
    name, kept = unique_id(color, share), 1 - share
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{kept:.2f} 0 0 0 {red:.3f} '
            f'0 {kept:.2f} 0 0 {green:.3f} 0 0 {kept:.2f} 0 {blue:.3f} 0 0 0 1 0"/></filter><g filter="url(#{name})">{"".join(body)}</g>')


def around(x, y, radius, radius_y, count, dice, rough):
    for index in range(count):
        angle = (index + dice.uniform(-0.25, 0.25)) * math.tau / count
        reach = 1 + dice.uniform(-rough, rough)
        yield x + math.cos(angle) * radius * reach, y + math.sin(angle) * radius_y * reach


def scallop(x, y, radius, radius_y, dice, lobes=11):
    """Path data of a puff of leaves, cloud or smoke."""
    points = list(around(x, y, radius, radius_y, lobes, dice, 0.07))
    arcs = [(math.dist(start, end) * 0.6, end) for start, end in zip(points, points[1:] + points[:1])]
    return "M{:.1f} {:.1f}".format(*points[0]) + "".join(f"A{r:.1f} {r:.1f} 0 0 1 {px:.1f} {py:.1f}" for r, (px, py) in arcs) + "Z"


def blob(x, y, radius, radius_y, dice, corners=8):
    """Path data of a smooth, uneven oval."""
    points = list(around(x, y, radius, radius_y, corners, dice, 0.2))
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1])]
    return "M{:.1f} {:.1f}".format(*middles[-1]) + "".join(
        f"Q{px:.1f} {py:.1f} {mx:.1f} {my:.1f}" for (px, py), (mx, my) in zip(points, middles)) + "Z"


def twinkle(radius, color=WHITE):
    return fill(f"M0 {-radius}Q0 0 {radius} 0Q0 0 0 {radius}Q0 0 {-radius} 0Q0 0 0 {-radius}Z", color)


def mote(color, radius=14):
    return glow(0, 0, radius, color, 0.8) + fill(ellipse(0, 0, radius / 5), mix(color, WHITE, 0.7))


def sunbeam(length, width, color, opacity):
    """Falls from its origin towards the lower right."""
    lean = length * 0.42
    return fade(polygon([(0, 0), (width, 0), (lean + width * 2, length), (lean, length)]), color, opacity, opacity * 0.6, 0)


def tinted(shades, color, share):
    return Shades(*(mix(shade, color, share) for shade in shades))


class Layer:
    """A picture that repeats sideways without a seam: bands are periodic, and props come back in at the other side."""

    def __init__(self, width, height, seed):
        self.width, self.height = width, height
        self.dice = random.Random(seed)
        self.body = []

    def art(self):
        return "".join(self.body)

    def add(self, *art):
        self.body += art

    def band(self, top, bottom):
        return box(-BLEED, top, self.width + 2 * BLEED, bottom - top)

    def wash(self, top, bottom, *colors):
        self.add(gradient(self.band(top, bottom), *colors))

    def mist(self, top, bottom, color, *opacities):
        self.add(fade(self.band(top, bottom), color, *opacities))

    def haze(self, color, share):
        """Pushes everything painted so far into the distance."""
        self.body = [hazy(color, share, *self.body)]

    def put(self, x, y, art, scale=1, turn=0, flip=False):
        name = unique_id(art)
        if not any(f'<g id="{name}">' in piece for piece in self.body):
            self.add(f'<defs><g id="{name}">{art}</g></defs>')
        self.add(*(at(x + shift, y, f'<use href="#{name}"/>', scale, turn, flip) for shift in (-self.width, 0, self.width)))

    def scatter(self, count, top, bottom, prop, scales=(0.8, 1.2)):
        """Spreads props evenly but not regularly. `prop` is a picture, or a function that draws one from the dice."""
        places = [(self.dice.uniform(top, bottom), (index + self.dice.uniform(0.1, 0.9)) * self.width / count) for index in range(count)]
        for y, x in sorted(places):
            self.put(x, y, prop(self.dice) if callable(prop) else prop, self.dice.uniform(*scales))

    def wave(self, y, height, bumps=(1, 2, 3)):
        """Points along a rolling line."""
        phases = [self.dice.uniform(0, math.tau) for _ in bumps]
        return [(x, y + height / len(bumps) * sum(math.sin(x * math.tau * bump / self.width + phase) for bump, phase in zip(bumps, phases)))
                for x in range(-BLEED, self.width + BLEED + 1, 4)]

    def hills(self, y, height, shades, bumps=(1, 2, 3), depth=220):
        line = self.wave(y, height, bumps)
        bottom = min(y + depth, self.height + BLEED)
        body = polygon([*line, (line[-1][0], bottom), (-BLEED, bottom)])
        self.add(fill(self.band(bottom - 2, self.height + BLEED), shades.dark), gradient(body, shades.base, shades.dark),
                 clipped(body, stroke(polygon(line)[:-1], shades.light, 12, 0.8)))

    def ribbon(self, top, bottom, height, *colors, rim=None, bumps=(2, 3, 7, 13)):
        """A road or stream running across the layer."""
        upper, lower = self.wave(top, height, bumps), self.wave(bottom, height, bumps)
        body = polygon(upper + lower[::-1])
        self.add(gradient(body, *colors))
        if rim:
            self.add(clipped(body, stroke(polygon(upper)[:-1], rim, 16, 0.7)), stroke(polygon(lower)[:-1], rim, 4, 0.6))

    def patches(self, count, top, bottom, color, opacity, radius=70):
        self.scatter(count, top, bottom, lambda dice: fill(blob(0, 0, radius, radius * 0.2, dice), color, opacity), (0.5, 1.4))
