"""The game's one palette. Light falls from the upper left."""
from typing import NamedTuple

INK = "#2b1b24"
OUTLINE = 5  # canvas units, for anything drawn at play size


class Shades(NamedTuple):
    light: str
    base: str
    dark: str


WOOD = Shades("#c58a52", "#96592f", "#63371f")
BRASS = Shades("#ffe9a0", "#f0b73f", "#b0711f")
PARCHMENT = Shades("#fff6dd", "#f3dfb2", "#d3b27c")
SLATE = Shades("#4f5878", "#343a56", "#21243a")
STEEL = Shades("#f0f6fb", "#b4c3d6", "#73819f")
STONE = Shades("#c9c2bd", "#968e92", "#625b69")
BONE = Shades("#fffdf2", "#ece0c4", "#b9a688")
LEATHER = Shades("#b9774a", "#85492c", "#56301f")
SKIN = Shades("#ffe3c4", "#f9c49a", "#dc9370")
RED = Shades("#ff8a70", "#e2453c", "#9e2536")
ORANGE = Shades("#ffc266", "#f78c2a", "#bd5420")
YELLOW = Shades("#fff7b0", "#ffd93d", "#dba021")
GREEN = Shades("#b1ec6b", "#62bf3e", "#2f7f3b")
FOREST = Shades("#63b56a", "#348455", "#1f5444")
TEAL = Shades("#92f2dc", "#2fbfae", "#1c7a85")
ICE = Shades("#f0fdff", "#a5e3f7", "#5fa6dc")
BLUE = Shades("#85ccff", "#3b8fe6", "#2a54a8")
PURPLE = Shades("#d3a0ff", "#9858dd", "#5c3399")
PINK = Shades("#ffc4dc", "#f878ac", "#bb4182")
SHADOW = Shades("#6b5689", "#43345f", "#291f3f")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)
