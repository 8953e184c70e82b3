"""Gems: the type gives colour and cut, and the level takes the stone from rough through cut to set in gold."""
import math

from kit.icon import LINE, WHITE, around, bead, icon, line, part, place, polar, twinkle
from kit.motifs import GOLD
from kit.palette import BLUE, GREEN, ORANGE, PURPLE, RED, Shades, mix
from kit.svg import fill, polygon

CLEAR = Shades("#ffffff", "#cdeaf7", "#86a9d6")
# By gem type, in the order of the colours that the fight log gives the types: the shades and the corners of the cut,
# clockwise.
STONES = (
    (ORANGE, [(-10, -46), (10, -46), (48, 24), (38, 40), (-38, 40), (-48, 24)]),
    (BLUE, [polar(45, 36 * index) for index in range(10)]),
    (PURPLE, [(0, -50), (30, -20), (30, 20), (0, 50), (-30, 20), (-30, -20)]),
    (GREEN, [(-20, -44), (20, -44), (34, -30), (34, 30), (20, 44), (-20, 44), (-34, 30), (-34, -30)]),
    (CLEAR, [(-26, -36), (26, -36), (48, -10), (0, 48), (-48, -10)]),
    (RED, [polar(48, 72 * index) for index in range(5)]),
)
LUMP = [(-14, -34), (16, -38), (38, -6), (28, 30), (-6, 36), (-36, 20), (-32, -12)]


def faceted(shades, corners):
    table = [(x * 0.55, y * 0.55 - 2) for x, y in corners]
    facets = []
    for index, (x, y) in enumerate(corners):
        after = (index + 1) % len(corners)
        across, down = x + corners[after][0], y + corners[after][1]
        light = -(across * 0.6 + down * 0.8) / math.hypot(across, down)
        tone = mix(shades.base, shades.light if light > 0 else shades.dark, abs(light))
        facets.append(fill(polygon([(x, y), corners[after], table[after], table[index]]), tone))
    return (fill(polygon(corners), shades.base) + "".join(facets) + fill(polygon(table), mix(shades.base, shades.light, 0.3))
            + line(polygon(table), WHITE, 1.5, 0.5) + line(polygon(corners), width=LINE))


def picture(gem_type, level):
    shades, cut = STONES[gem_type]
    if level == 1:
        return icon(faceted(shades, LUMP), place(faceted(shades, LUMP), x=30, y=28, scale=0.4))
    stone = faceted(shades, cut) + twinkle(-12, -14, 13)
    if level == 2:
        return icon(stone)
    setting = around(8, part("M-11-34L0-57L11-34Z", GOLD, depth=2)) + place(part(polygon(cut), GOLD), scale=1.08)
    return icon(setting, place(stone, scale=0.84), *(bead(x * 0.92, y * 0.92, 5, GOLD) for x, y in cut))
