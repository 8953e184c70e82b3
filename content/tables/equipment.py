"""The tables of equipment, suits and gems."""

from dataclasses import dataclass
from functools import cache
from typing import Optional

import equipment_names as names
import skills
import tuning
from common import SPELL_CASTERS, TIERS, Effect, Hero, Rarity, Slot, curve, tidy

SLOT_CODES = dict(zip(Slot, ("tou", "xiong", "shou", "xl", "jz", "xie", "wq", "fs")))
ARMOUR_SLOTS = (Slot.head, Slot.chest, Slot.hand, Slot.shoes)
JEWELLERY_SLOTS = (Slot.torque, Slot.ring)

# The last digit of a key.
PHYSICAL, SPELL, BOW = 1, 2, 3
SUIT_VARIANTS = dict(zip(Hero, range(4, 9)))
PHYSICAL_RELIC, SPELL_RELIC = 4, 5

SPELL_ITEM, PHYSICAL_ITEM = 0, 1
BOUND_ITEM_TYPES = {Hero.Soldier: 2, Hero.Assassin: 3, Hero.Mage: 4, Hero.Archer: 5, Hero.Priest: 6}

STATISTIC_BONUS, SKILL_BONUS = 0, 1
MORE_POWER, LESS_COOLDOWN, LONGER_BUFF = range(3)

# What a hero's suit improves: the statistic, the skill that gains power, the skill that gains time and how.
SUIT_BONUSES = {
    Hero.Soldier: (Effect.Hp, 2, 4, LONGER_BUFF),
    Hero.Priest: (Effect.SpellAttack, 22, 23, LESS_COOLDOWN),
    Hero.Archer: (Effect.PhysicalAttack, 13, 15, LONGER_BUFF),
    Hero.Mage: (Effect.SpellAttack, 17, 19, LESS_COOLDOWN),
    Hero.Assassin: (Effect.CriticalStrike, 6, 9, LESS_COOLDOWN),
}
STATISTICS = {
    Effect.Hp: ("HP", tuning.TIER_HP),
    Effect.PhysicalAttack: ("Physical attack", tuning.TIER_ATTACK),
    Effect.SpellAttack: ("Spell attack", tuning.TIER_ATTACK),
    Effect.CriticalStrike: ("Critical chance", tuning.TIER_CRITICAL),
    Effect.Haste: ("Haste", tuning.TIER_HASTE),
}


@dataclass(frozen=True)
class Equipment:
    name: str
    tier: int
    slot: Slot
    variant: int
    is_spell: bool
    wearer: Optional[Hero] = None
    suit: Optional[str] = None
    is_relic: bool = False

    @property
    def key(self):
        return f"tbk{self.tier - 1:02}{SLOT_CODES[self.slot]}{self.variant}"

    @property
    def is_suit_piece(self):
        return self.wearer is not None and self.suit is not None

    @property
    def rarities(self):
        if self.is_relic:
            return [Rarity.mythic]
        is_plain_armour = self.slot in ARMOUR_SLOTS and not self.is_suit_piece
        return list(Rarity)[:-1] if is_plain_armour else list(Rarity)

    @property
    def power(self):
        if self.is_relic:
            return tuning.RELIC_POWER
        return tuning.SUIT_PIECE_POWER if self.is_suit_piece else 1


def common_items(tier):
    pairs = names.JEWELLERY_SUITS.get(tier, (None, None))
    for variant, listed, pair in ((PHYSICAL, names.PHYSICAL, pairs[0]), (SPELL, names.SPELL, pairs[1])):
        for slot, name in zip(Slot, listed[tier].split(", "), strict=True):
            yield Equipment(name, tier, slot, variant, variant == SPELL, suit=pair if slot in JEWELLERY_SLOTS else None)
    yield Equipment(names.BOWS[tier], tier, Slot.weapon, BOW, False, Hero.Archer)


def hero_suits(tier):
    return zip(Hero, names.HERO_SUITS[tier].split(", "), strict=True) if tier in names.HERO_SUITS else ()


def suit_pieces(tier):
    for hero, suit in hero_suits(tier):
        for slot, kind in zip(ARMOUR_SLOTS, names.SUIT_KINDS[hero].split(", "), strict=True):
            yield Equipment(f"{suit} {kind}", tier, slot, SUIT_VARIANTS[hero], hero in SPELL_CASTERS, hero, suit)


def relics(tier):
    if tier not in names.RELICS:
        return
    places = [(slot, variant) for variant in (PHYSICAL_RELIC, SPELL_RELIC) for slot in (Slot.ring, Slot.deputy)]
    for (slot, variant), name in zip(places, names.RELICS[tier].split(", "), strict=True):
        yield Equipment(name, tier, slot, variant, variant == SPELL_RELIC, is_relic=True)


@cache
def items_of(tier):
    return (*common_items(tier), *suit_pieces(tier), *relics(tier))


def amount(unit, tier, count):
    """So many units of a statistic at a tier. Chances and resistances are fractions, the rest whole numbers."""
    if count == 0:
        return 0
    value = curve(unit, tier) * count
    return round(value, 4) if max(unit.values()) < 1 else tidy(value)


def base_columns(item):
    hp, attack, physical_resistance, spell_resistance = tuning.SLOT_BASE[item.slot]
    attack = amount(tuning.TIER_ATTACK, item.tier, attack * item.power)
    return {
        "addMaxHp": amount(tuning.TIER_HP, item.tier, hp * item.power),
        "addPhysicalAttack": 0 if item.is_spell else attack,
        "addSpellAttack": attack if item.is_spell else 0,
        "addPhysicalResistance": amount(tuning.TIER_RESISTANCE, item.tier, physical_resistance),
        "addSpellsResistance": amount(tuning.TIER_RESISTANCE, item.tier, spell_resistance),
    }


LEAST_WHOLE_EXTRA = 10


def extra_columns(item):
    offered = dict(list(tuning.SLOT_EXTRAS[item.slot].items())[: tuning.EXTRAS_OFFERED.get(item.tier)])

    def extra(statistic, unit):
        value = amount(unit, item.tier, offered.get(statistic, 0) * item.power)
        # The weakest roll of an extra effect is a tenth of this, and whole numbers are cut: it must still give one.
        whole = max(unit.values()) >= 1
        return max(value, LEAST_WHOLE_EXTRA) if value and whole else value

    attack = extra("attack", tuning.TIER_ATTACK)
    return {
        "addMaxHp_extra": extra("hp", tuning.TIER_HP),
        "addCriticalStrike": extra("critical", tuning.TIER_CRITICAL),
        "addHitRate": extra("hit", tuning.TIER_HIT),
        "addQuickness": extra("haste", tuning.TIER_HASTE),
        "addDodge": extra("dodge", tuning.TIER_DODGE),
        "addPhysicalResistance_extra": extra("physical_resistance", tuning.TIER_RESISTANCE),
        "addSpellsResistance_extra": extra("spell_resistance", tuning.TIER_RESISTANCE),
        "addHPRevert": extra("regeneration", tuning.TIER_HP),
        "addPhysicalAttack_extra": 0 if item.is_spell else attack,
        "addSpellAttack_extra": attack if item.is_spell else 0,
    }


def equipment_rows():
    for item in (item for tier in TIERS for item in items_of(tier)):
        yield {
            "name": item.name,
            "spriteName": item.key,
            "suitTypeName": item.suit or 0,
            "equipType": BOUND_ITEM_TYPES.get(item.wearer, SPELL_ITEM if item.is_spell else PHYSICAL_ITEM),
            "equipPartType": item.slot,
            "roleType": 0 if item.wearer is None else item.wearer + 1,
            "useLevel": tuning.TIER_USE_LEVEL[item.tier],
            "equipLevel2": item.tier,
            "equipRarities": [rarity + 1 for rarity in item.rarities],
            **base_columns(item),
            **extra_columns(item),
        }


def statistic_bonus(suit, tier, effect):
    label, unit = STATISTICS[effect]
    value = amount(unit, tier, tuning.SUIT_UNITS[effect])
    text = f"{label} +{value:.1%}" if value < 1 else f"{label} +{value}"
    return {"suitName": suit, "number": 2, "effect": STATISTIC_BONUS, "value": [effect, value], "str": text}


def skill_bonus(suit, pieces, skill, kind, value):
    texts = {MORE_POWER: f"+{value:.0%}", LESS_COOLDOWN: f"CD -{value}s", LONGER_BUFF: f"lasts +{value}s"}
    return {
        "suitName": suit,
        "number": pieces,
        "effect": SKILL_BONUS,
        "value": [skill, kind, value],
        "str": f"{skills.name(skill)} {texts[kind]}",
    }


def suit_rows():
    for tier, (*pairs, effect) in names.JEWELLERY_SUITS.items():
        yield from (statistic_bonus(pair, tier, effect) for pair in pairs)
    for tier in TIERS:
        for hero, suit in hero_suits(tier):
            effect, stronger_skill, timed_skill, timing = SUIT_BONUSES[hero]
            yield statistic_bonus(suit, tier, effect)
            yield skill_bonus(suit, 3, stronger_skill, MORE_POWER, tuning.SUIT_SKILL_POWER[tier])
            yield skill_bonus(suit, 4, timed_skill, timing, tuning.SUIT_SKILL_SECONDS[tier])


def gem_rows():
    for gem_type, (stone, bonus) in enumerate(zip(names.GEM_STONES, tuning.GEM_BONUS, strict=True)):
        for step, cut in enumerate(names.GEM_CUTS):
            factor = tuning.GEM_LEVEL_FACTOR**step
            yield {
                "gemName": f"{cut} {stone}",
                "gemType": gem_type,
                "gemLevel": step + 1,
                "equipEffect": bonus * factor,
                "recycleCoin": tuning.GEM_REFUND["coin"] * factor,
                "recycleDiamond": tuning.GEM_REFUND["diamond"] * factor,
            }


def tables():
    return {
        "BaseEquipConfig": equipment_rows(),
        "SuitConfig": suit_rows(),
        "BaseGamConfig": gem_rows(),
        "RarityExtraEffects": (
            {"EquipRarity": rarity, "max": len(weights) - 1, "muls": weights}
            for rarity, weights in zip(Rarity, tuning.EXTRA_EFFECT_WEIGHTS, strict=True)
        ),
        "EquipLevelEffectConfig": (
            {"level": step * 10, "effect": step * tuning.STRENGTHEN_STEP_BONUS} for step in range(1, 21)
        ),
    }
