"""An item's icon: the last word of its name gives the shape, its tier or suit the look, and its tier how grand both are."""
from kit.icon import ICON_SIZE, place, sticker, twinkle
from kit.svg import svg

from . import garments, gear
from .looks import look_of

KINDS = {
    "Helm": garments.helm, "Hood": garments.hood, "Hat": garments.hat, "Crown": garments.crown,
    "Vest": garments.vest, "Armor": garments.armor, "Robe": garments.robe,
    "Gloves": garments.gloves, "Gauntlets": garments.gauntlets, "Boots": garments.boots, "Shoes": garments.shoes,
    "Amulet": gear.amulet, "Pendant": gear.pendant, "Ring": gear.ring, "Band": gear.band,
    "Sword": gear.sword, "Dagger": gear.dagger, "Mace": gear.mace, "Staff": gear.staff, "Bow": gear.bow,
    "Shield": gear.shield, "Tome": gear.tome, "Orb": gear.orb,
}
TIERS_PER_GRADE = 3
FIRST_SPARKLING_TIER = 9
SPARKLES = ((-44, -44, 12), (48, 30, 9), (-50, 22, 7))


def picture(row):
    tier = int(row["equipLevel2"])
    item = KINDS[row["name"].split()[-1]](look_of(row), tier // TIERS_PER_GRADE)
    sparkles = [twinkle(*spot) for spot in SPARKLES[:max(0, tier + 1 - FIRST_SPARKLING_TIER)]]
    return svg(ICON_SIZE, ICON_SIZE, sticker(place(item, scale=0.94)), *sparkles, centred=True)
