"""Every number that shapes the game's pace. Change one, run make_tables.py, and commit the tables with it.

A dictionary keyed by map, tier or level holds the anchors of a curve: between two anchors the value grows by a steady
percentage. A tuple of rarity weights runs from ordinary to mythic. docs/tables.md says which knob does what.
"""

from common import Effect, Hero, Item, Slot

# ---- Equipment ----

TIER_FIRST_MAP = {1: 1, 2: 4, 3: 7, 4: 10, 5: 13, 6: 16, 7: 19, 8: 22, 9: 26, 10: 30, 11: 33}
TIER_USE_LEVEL = {1: 1, 2: 10, 3: 20, 4: 30, 5: 40, 6: 50, 7: 60, 8: 70, 9: 70, 10: 70, 11: 70}

# The unit of each statistic by tier. An item's rarity then gives it 10% (ordinary) to 150% (mythic) of its table value.
TIER_ATTACK = {1: 40, 4: 170, 8: 1000, 11: 2900}
TIER_HP = {1: 50, 4: 220, 8: 1300, 11: 3800}
TIER_RESISTANCE = {1: 0.004, 11: 0.01}
TIER_CRITICAL = {1: 0.04, 11: 0.09}
TIER_DODGE = {1: 0.015, 11: 0.04}
TIER_HIT = {1: 20, 2: 50, 3: 100, 5: 200, 7: 320, 8: 500, 11: 900}
TIER_HASTE = {1: 20, 2: 45, 4: 130, 8: 400, 11: 560}

# What every item of a slot has, in those units: (hit points, attack, physical resistance, spell resistance).
SLOT_BASE = {
    Slot.head: (3, 0, 3, 5),
    Slot.chest: (5, 0, 7, 5),
    Slot.hand: (2, 0.2, 0, 0),
    Slot.torque: (1.5, 0.25, 0, 4),
    Slot.ring: (1, 0.25, 0, 0),
    Slot.shoes: (2.5, 0, 4, 3),
    Slot.weapon: (1, 1, 0, 0),
    Slot.deputy: (2, 0.5, 3, 0),
}
# What an item of a slot may roll besides, in the same units. Early tiers offer only the first few.
SLOT_EXTRAS = {
    Slot.head: dict(hp=1.5, critical=0.6, spell_resistance=3, regeneration=0.12, haste=0.6),
    Slot.chest: dict(hp=2, regeneration=0.2, physical_resistance=3, dodge=1, spell_resistance=3),
    Slot.hand: dict(attack=0.15, haste=1, critical=1, hit=0.4, hp=1),
    Slot.torque: dict(attack=0.15, regeneration=0.15, critical=0.8, spell_resistance=3, hp=1),
    Slot.ring: dict(critical=1, attack=0.15, hit=0.4, haste=1, dodge=0.6),
    Slot.shoes: dict(dodge=1, haste=1, hp=1.5, physical_resistance=3, regeneration=0.12),
    Slot.weapon: dict(hit=1, attack=0.3, critical=1, haste=1, hp=1),
    Slot.deputy: dict(hit=1, hp=1.5, attack=0.2, physical_resistance=3, dodge=0.6),
}
EXTRAS_OFFERED = {1: 2, 2: 3, 3: 4}
SUIT_PIECE_POWER = 1.1
RELIC_POWER = 1.2

# By rarity, the weights of rolling 0, 1, 2, ... extra effects. The recast panel has four rows.
EXTRA_EFFECT_WEIGHTS = ((1,), (0, 1), (0, 60, 40), (0, 0, 70, 30), (0, 0, 0, 70, 30), (0, 0, 0, 0, 1))

# Two pieces of a suit add this many units of a statistic; three and four improve a skill of its hero.
SUIT_UNITS = {Effect.Hp: 2, Effect.PhysicalAttack: 0.25, Effect.SpellAttack: 0.25, Effect.CriticalStrike: 0.6, Effect.Haste: 0.7}
SUIT_SKILL_POWER = {6: 0.2, 9: 0.3, 11: 0.4}
SUIT_SKILL_SECONDS = {6: 1, 9: 2, 11: 3}

# The first level's bonus in the order of the gem types; each further level multiplies bonus and refund.
GEM_BONUS = (0.005, 10, 8, 12, 8, 80)
GEM_REFUND = dict(coin=500, diamond=2)
GEM_LEVEL_FACTOR = 3

# Hit points and both defences gained for every ten levels of a hero's least strengthened slot.
STRENGTHEN_STEP_BONUS = 0.005
