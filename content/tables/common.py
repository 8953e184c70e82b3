"""The game's enumerations as the tables spell them, and the arithmetic that the table modules share."""

from enum import IntEnum

MAPS = range(1, 37)
TIERS = range(1, 12)
TOP_LEVEL = 70

Hero = IntEnum("Hero", "Soldier Priest Archer Mage Assassin", start=0)
Rarity = IntEnum("Rarity", "ordinary rare superior epic legendary mythic", start=0)
Slot = IntEnum("Slot", "head chest hand torque ring shoes weapon deputy", start=0)
Effect = IntEnum(
    "Effect",
    "Hp PhysicalAttack SpellAttack PhysicalResistance SpellsResistance CriticalStrike Hit Haste Dodge HPRevert",
)
Item = IntEnum("Item", "equip gem coin diamond exp skillDebris intensify tickets skillDebrisNum")

SPELL_CASTERS = (Hero.Priest, Hero.Mage)
JOIN_LEVEL = {Hero.Soldier: 1, Hero.Priest: 10, Hero.Archer: 20, Hero.Mage: 30, Hero.Assassin: 50}
SKILLS = {
    Hero.Soldier: range(1, 6),
    Hero.Priest: range(21, 26),
    Hero.Archer: range(11, 16),
    Hero.Mage: range(16, 21),
    Hero.Assassin: range(6, 11),
}


def curve(anchors, x):
    """The value at x of a curve given as {x: value}, which grows by a steady percentage between two anchors."""
    left = max(at for at in anchors if at <= x)
    if left == x:
        return anchors[x]
    right = min(at for at in anchors if at > x)
    return anchors[left] * (anchors[right] / anchors[left]) ** ((x - left) / (right - left))


def tidy(value, digits=3):
    """A whole number of at least 1 with few significant digits, as a player likes to read it."""
    return max(1, round(float(f"{value:.{digits}g}")))
