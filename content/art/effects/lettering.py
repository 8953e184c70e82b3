"""Chunky capitals for the banners, each a line 100 high that is drawn with a thick pen."""
from kit.icon import WHITE, place
from kit.palette import INK
from kit.svg import stroke, unique_id

from .shapes import COLOR_NAMES
from .timeline import Art

PEN = 32
GAP = 42
LETTERS = {  # width, and the pen's path around the letter's middle
    "A": (72, "M-36 50L0 -50L36 50M-22 22H22"),
    "B": (60, "M-30 50V-50H0C34 -50 34 -3 0 -3H-30H2C40 -3 40 50 2 50Z"),
    "C": (66, "M33 -38C-56 -92 -56 92 33 38"),
    "D": (66, "M-33 50V-50H-12C48 -50 48 50 -12 50Z"),
    "E": (52, "M26 -50H-26V50H26M-26 0H16"),
    "F": (52, "M26 -50H-26V50M-26 2H16"),
    "I": (4, "M0 -50V50"),
    "L": (48, "M-24 -50V50H24"),
    "O": (78, "M0 -51C52 -51 52 51 0 51C-52 51 -52 -51 0 -51Z"),
    "P": (60, "M-30 50V-50H0C40 -50 40 10 0 10H-30"),
    "R": (62, "M-31 50V-50H-2C38 -50 38 6 -2 6H-31M2 8L31 50"),
    "S": (58, "M26 -42C-30 -72 -52 -14 0 -1C52 12 30 72 -28 42"),
    "T": (66, "M-33 -50H33M0 -50V50"),
    "U": (64, "M-32 -50V14C-32 63 32 63 32 14V-50"),
    "V": (70, "M-35 -50L0 50L35 -50"),
    "Y": (68, "M-34 -50L0 6L34 -50M0 6V50"),
    " ": (0, ""),
}


def _drawn(character, shades):
    path, name = LETTERS[character][1], unique_id(shades, "letter")
    sheen = (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="-60" y2="50">'
             f'<stop stop-color="{shades.light}"/><stop offset="1" stop-color="{shades.base}"/></linearGradient>')
    return (sheen + place(stroke(path, INK, PEN + 16), y=10) + stroke(path, INK, PEN + 16) + place(stroke(path, shades.dark, PEN), y=9)
            + stroke(path, f"url(#{name})", PEN) + place(stroke(path, WHITE, 5, 0.55), x=-7, y=-7))


def letter(character, shades):
    return Art(f"letter_{character.lower()}_{COLOR_NAMES[shades]}", 140, 180, _drawn(character, shades))


def spaced(text):
    """Each character with the x of its middle, in a line centred on 0."""
    widths = [LETTERS[character][0] + GAP for character in text]
    return [(character, sum(widths[:index]) + widths[index] / 2 - sum(widths) / 2) for index, character in enumerate(text)]


def word(text, shades):
    places = spaced(text)
    body = "".join(place(_drawn(character, shades), x=x) for character, x in places)
    return Art(f"word_{text.lower().replace(' ', '_')}", round(2 * places[-1][1]) + 160, 180, body)
