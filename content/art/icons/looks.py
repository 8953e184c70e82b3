"""What the equipment of each tier and suit is made of."""
from typing import Callable, NamedTuple

from kit import motifs as m
from kit.icon import bead, line, part, place, rod
from kit.motifs import GOLD, IRON
from kit.palette import (BLUE, BONE, BRASS, FOREST, GREEN, ICE, LEATHER, ORANGE, PARCHMENT, PINK, PURPLE, RED, SHADOW, STEEL, STONE, TEAL,
                         WOOD, YELLOW, Shades)

from . import emblems as e

COPPER = Shades("#f7b787", "#cf7f4c", "#8f4c30")
BRONZE = Shades("#f8d58c", "#d19a45", "#8f5e26")
OBSIDIAN = Shades("#8a7590", "#55445f", "#33283f")
NAVY = Shades("#7188e6", "#4453b0", "#2b3075")
IVORY = Shades("#ffffff", "#f7f1e6", "#c3b8cf")
LILAC = Shades("#f3e0ff", "#c7a2f2", "#8d66c9")
OLIVE = Shades("#c4cf78", "#8b9c45", "#566432")


# A flourish grows up and to the right from the origin, about 36 units far. It gives a tier its silhouette.
def plain(_look):
    return ""


def antler(_look):
    return e.wire("M0 0Q18-6 22-32M13-8L30-12M19-19L9-28", BONE, 5)


def sprig(_look):
    return place(e.leaf(), x=19, y=-8, scale=0.32, turn=25) + place(e.leaf(), x=9, y=-19, scale=0.36, turn=-20)


def spike(look):
    return part("M-6-7L25-25L7 8Z", look.trim, depth=2)


def curl(look):
    return rod("M0 0C22 2 32-14 24-24C16-31 8-22 15-17", look.trim, 6)


def fin(look):
    return part("M-4-4L8-34Q13-22 26-26Q22-14 34-7Q22-2 22 9L0 8Z", look.jewel, line("M0 2L24-24M0 2L30-6", look.jewel.dark, 2.5), depth=2)


def zigzag(_look):
    return part("M-4-4L8-22L13-16L30-34L21-2L15-8L4 8Z", YELLOW, depth=2)


def tusk(_look):
    return part("M-2-8Q18-10 19-38C38-16 26 9 0 9Z", BONE, depth=3)


def shard(look):
    return place(m.crystal(look.jewel), x=17, y=-3, turn=72, scale=0.3) + place(m.crystal(look.jewel), x=11, y=-15, turn=30, scale=0.42)


def blade(look):
    return part("M-4-6L10-14L16-38L26-14L20-8L33-4L14 9H0Z", look.trim, depth=2.5)


def blaze(_look):
    return place(m.flame(), x=14, y=-14, turn=35, scale=0.44)


def bat_wing(look):
    return part("M-3 0Q4-28 32-36Q25-24 34-14Q22-13 23-1Q12-3 6 9Z", look.cloth, line("M0 2L31-14M4-8L22-3", look.cloth.dark, 2.5), depth=2)


def pinion(_look):
    return place(m.wing(IVORY), scale=0.72, turn=-10)


class Look(NamedTuple):
    metal: Shades
    cloth: Shades
    trim: Shades
    jewel: Shades
    emblem: str
    flourish: Callable

    def ornament(self, x, y, scale=1, turn=0):
        return place(self.flourish(self), x=x, y=y, scale=scale, turn=turn)

    def badge(self, x, y, scale):
        """The emblem; a plain stone where it would be too small to read."""
        return place(self.emblem, x=x, y=y, scale=scale) if scale >= 0.2 else bead(x, y, 46 * scale, self.jewel)


PHYSICAL = {
    1: Look(STONE, WOOD, COPPER, COPPER, e.acorn(), plain),
    2: Look(WOOD, LEATHER, OLIVE, GREEN, e.fang(), antler),
    3: Look(IRON, OLIVE, STONE, GREEN, m.drop(GREEN), spike),
    4: Look(BRONZE, PARCHMENT, TEAL, ORANGE, e.scarab(), curl),
    5: Look(TEAL, NAVY, BRASS, RED, e.anchor(), fin),
    6: Look(STEEL, BLUE, BRASS, BLUE, m.bolt(), zigzag),
    7: Look(ICE, BLUE, IVORY, BLUE, e.snowflake(), tusk),
    8: Look(LILAC, SHADOW, IRON, PINK, m.diamond(PINK), shard),
    9: Look(NAVY, SHADOW, GOLD, TEAL, e.rune(), blade),
    10: Look(OBSIDIAN, RED, ORANGE, RED, m.flame(), bat_wing),
    11: Look(GOLD, RED, IVORY, BLUE, e.sun(), pinion),
}
SPELL = {
    1: Look(STONE, PARCHMENT, WOOD, GREEN, e.clover(), plain),
    2: Look(WOOD, FOREST, WOOD, YELLOW, e.orb(YELLOW), sprig),
    3: Look(IRON, SHADOW, OLIVE, GREEN, m.flame(GREEN, ICE), spike),
    4: Look(BRONZE, ORANGE, BRASS, BLUE, e.ankh(), curl),
    5: Look(BONE, TEAL, BONE, PINK, e.shell(), fin),
    6: Look(STEEL, BLUE, STEEL, YELLOW, m.bolt(), zigzag),
    7: Look(ICE, ICE, IVORY, TEAL, e.snowflake(), shard),
    8: Look(LILAC, PINK, LILAC, PURPLE, m.diamond(PURPLE), shard),
    9: Look(STEEL, NAVY, GOLD, ICE, m.star(), blade),
    10: Look(GOLD, RED, GOLD, ORANGE, m.flame(), blaze),
    11: Look(OBSIDIAN, PURPLE, GOLD, PINK, e.moon(), pinion),
}
SUITS = {
    "Warden": Look(IRON, RED, STEEL, RED, m.shield(RED), spike),
    "Pilgrim": Look(BRONZE, BONE, BLUE, BLUE, e.shell(), plain),
    "Ranger": Look(WOOD, FOREST, BRASS, GREEN, e.leaf(), sprig),
    "Scholar": Look(BRASS, PURPLE, PARCHMENT, TEAL, e.eye(TEAL), curl),
    "Prowler": Look(IRON, IRON, RED, RED, e.fang(), spike),
    "Lion": Look(BRONZE, RED, RED, RED, e.paw(), tusk),
    "Saint": Look(STEEL, IVORY, GOLD, TEAL, m.cross(GOLD), curl),
    "Hawkeye": Look(BRONZE, OLIVE, BONE, ORANGE, e.eye(ORANGE), pinion),
    "Sorcerer": Look(OBSIDIAN, OBSIDIAN, PINK, PINK, m.spark(PINK), blade),
    "Viper": Look(OBSIDIAN, SHADOW, GREEN, GREEN, m.drop(GREEN), fin),
    "Colossus": Look(STEEL, NAVY, GOLD, ORANGE, m.burst(), shard),
    "Seraph": Look(GOLD, IVORY, GOLD, ICE, e.sun(), pinion),
    "Griffin": Look(GOLD, TEAL, GOLD, RED, e.feather(), pinion),
    "Archmage": Look(GOLD, BLUE, GOLD, PURPLE, m.spark(GOLD), shard),
    "Phantom": Look(OBSIDIAN, OBSIDIAN, ICE, TEAL, m.skull(BONE, TEAL), bat_wing),
}
# Items whose first word promises something other than their tier's look.
RELICS = {
    "Mountain": Look(BRONZE, FOREST, GOLD, GREEN, e.crystals(GREEN), tusk),
    "Unbroken": Look(STEEL, NAVY, GOLD, RED, m.helmet(GOLD), spike),
    "Dreamer's": Look(STEEL, NAVY, ICE, BLUE, e.moon(ICE), curl),
    "Oracle's": Look(GOLD, NAVY, GOLD, TEAL, e.eye(PURPLE), curl),
    "Worldserpent": Look(FOREST, FOREST, GOLD, GREEN, e.eye(GREEN), bat_wing),
    "Last": Look(IVORY, NAVY, GOLD, YELLOW, m.spark(GOLD), blaze),
    "Timekeeper's": Look(GOLD, NAVY, GOLD, TEAL, m.clock(), blade),
    "First": Look(GOLD, IVORY, GOLD, RED, e.rune(RED), blaze),
}
EMBLEMS = {
    "Sun": e.sun(), "Shell": e.shell(), "Doubloon": m.coin(), "Kraken": e.swirl(PURPLE), "Tusk": e.fang(), "Onyx": m.diamond(OBSIDIAN),
    "Drakeheart": m.heart(), "Herb": e.leaf(), "Ivy": e.leaf(), "Brewer's": m.flask(GREEN), "Pearl": e.orb(IVORY), "Siren": e.wave(),
    "Comet": e.comet(BLUE), "Moonstone": e.moon(ICE), "Eternity": m.hourglass(), "Lapis": e.orb(BLUE), "Opal": e.orb(ICE),
    "Copper": e.orb(COPPER), "Tin": e.orb(STONE), "Sandstone": e.orb(ORANGE), "Antler": e.orb(GREEN), "Toadstone": e.orb(OLIVE),
    "Turtle": e.orb(GREEN), "Cobra": e.eye(RED),
}
PHYSICAL_ITEM_TYPES = {1, 2, 3, 5}


def look_of(row):
    first_word = row["name"].split()[0]
    family = PHYSICAL if int(row["equipType"]) in PHYSICAL_ITEM_TYPES else SPELL
    look = SUITS.get(row["suitTypeName"]) or RELICS.get(first_word) or family[int(row["equipLevel2"])]
    return look._replace(emblem=EMBLEMS.get(first_word, look.emblem))
