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
SUIT_UNITS = {
    Effect.Hp: 2, Effect.PhysicalAttack: 0.25, Effect.SpellAttack: 0.25, Effect.CriticalStrike: 0.6, Effect.Haste: 0.7,
}
SUIT_SKILL_POWER = {6: 0.2, 9: 0.3, 11: 0.4}
SUIT_SKILL_SECONDS = {6: 1, 9: 2, 11: 3}

# The first level's bonus in the order of the gem types; each further level multiplies bonus and refund.
GEM_BONUS = (0.005, 10, 8, 12, 8, 80)
GEM_REFUND = dict(coin=500, diamond=2)
GEM_LEVEL_FACTOR = 3

# Hit points and both defences gained for every ten levels of a hero's least strengthened slot.
STRENGTHEN_STEP_BONUS = 0.005

# ---- Pace ----

# The minutes of play that a map is meant to take, and the heroes' level when its boss falls. Together they set the
# experience table and the monsters' levels. Heroes stop at 70; monsters above that ask for more Hit.
MAP_MINUTES = {1: 3, 2: 6, 3: 10, 6: 24, 12: 40, 21: 60, 36: 100}
BOSS_LEVEL = {1: 3, 2: 6, 3: 10, 4: 13, 6: 20, 9: 30, 12: 40, 15: 50, 18: 60, 21: 70, 27: 70, 30: 71, 36: 72}
# Kills paid for each minute of play. It rises because quick battles and nights away pay too.
KILLS_PER_MINUTE = {1: 5, 3: 6, 6: 7, 9: 7.5, 12: 10, 21: 12}
# What quick battles and time away count as one round of a map.
ROUND_SECONDS = {1: 200, 36: 260}

# ---- Monsters ----

BOSS_HP = {
    1: 620, 2: 1400, 3: 3200, 6: 12000, 9: 48000, 12: 100000,
    15: 180000, 21: 530000, 25: 950000, 29: 1550000, 36: 4000000,
}
BOSS_DAMAGE_PER_SECOND = {
    1: 14, 2: 42, 3: 105, 6: 380, 9: 620, 12: 1100,
    15: 2000, 21: 5400, 25: 10800, 29: 17500, 36: 43000,
}
# By map, what the boss's own damage is multiplied by. It evens out how dangerous the bosses' skills are, and the lean
# maps just before a new tier of equipment.
BOSS_DAMAGE_TRIM = {
    3: 0.9, 4: 1.35, 5: 1.15, 7: 1.1, 8: 0.8, 9: 0.68,
    11: 1.1, 12: 0.9, 13: 1.2, 14: 0.95, 15: 0.65, 16: 0.95,
    17: 1.45, 18: 0.9, 19: 0.9, 20: 0.8, 21: 1.08, 22: 1.15,
    23: 0.95, 24: 0.88, 25: 1.15, 26: 1.12, 27: 1.2, 29: 1.03,
    30: 0.95, 31: 0.92, 32: 0.92, 33: 1.2, 34: 1.4, 35: 1.15,
    36: 0.9,
}
SUGGESTED_SCORE = {
    1: 250, 2: 450, 3: 950, 6: 2600, 9: 6500, 12: 13000,
    15: 20000, 21: 58000, 25: 105000, 29: 160000, 36: 285000,
}

# Shares of the boss's values as (stage 1, stage 11). A party that loses at stage 1, 6 or 11 starts there again and
# earns nothing, so ordinary monsters must stay well below the boss of the map before.
ORDINARY_HP_SHARE = (0.1, 0.17)
ORDINARY_DAMAGE_SHARE = (0.35, 0.5)
SMALL_BOSS_HP_SHARE = (0.24, 0.36)
SMALL_BOSS_DAMAGE_SHARE = (0.5, 0.65)
# The first map on which a boss casts its first, second and third skill.
SKILL_FIRST_MAP = (1, 2, 4)
ORDINARY_SKILL_FIRST_MAP = 3

# ---- Rewards ----

KILL_EXP = {1: 10, 6: 60, 12: 250, 21: 1500, 36: 6000}
KILL_COIN = {1: 200, 6: 1200, 12: 3500, 21: 9000, 36: 20000}
# For an ordinary monster, a small boss and a big boss: what the two above are multiplied by, the weights of dropping
# 0, 1, 2, ... items, and the rarity weights. The mythic weight counts only for items that can be mythic.
KILL_REWARD_FACTOR = (1, 2.5, 10)
DROP_COUNT_WEIGHTS = ((78, 22), (30, 70), (0, 0, 60, 40))
DROP_RARITY_WEIGHTS = ((340, 320, 220, 95, 22, 3), (0, 380, 380, 185, 47, 8), (0, 0, 300, 450, 200, 50))
# How often an item drops compared with the others of the same monster.
DROP_WEIGHT = dict(common=10, suit_piece=5, relic=1, nobody_can_wear=1)

# The daily boss ladder: each boss by its map, and the three boxes. A boss's pay varies by 10000 coins and 5 stones.
LADDER_COIN = {1: 15000, 12: 50000, 36: 200000}
LADDER_STONES = {1: 10, 36: 60}
LADDER_BOXES = (
    dict(coin=300000, diamond=100, intensify=100),
    dict(coin=1000000, diamond=200, intensify=250),
    dict(coin=2500000, diamond=300, intensify=500),
)

FIRST_WEEK_REWARDS = (
    (Item.coin, 50000),
    (Item.diamond, 200),
    (Item.skillDebrisNum, 100),
    (Item.tickets, 10),
    (Item.intensify, 500),
    (Item.coin, 2000000),
    (Item.diamond, 450),
)
LATER_WEEK_REWARDS = (
    (Item.coin, 1500000),
    (Item.intensify, 400),
    (Item.diamond, 200),
    (Item.skillDebrisNum, 150),
    (Item.tickets, 12),
    (Item.coin, 3000000),
    (Item.diamond, 400),
)

# ---- Prices ----

# An item's worth is its tier's factor times its rarity's. Breaking it down pays 65% in diamonds and 35% in stones.
TIER_WORTH = {1: 1, 11: 2.5}
RARITY_WORTH = (1, 1.5, 2.5, 5, 12, 30)
SHOP_DIAMONDS_PER_WORTH = 16
RECAST_STONES_PER_WORTH = 2

# From each map on: the diamonds that a card costs, and its rarity weights in percent.
CARD_DRAWS = {
    1: (30, (0, 40, 36, 18, 5, 1)),
    10: (50, (0, 30, 38, 23, 7.5, 1.5)),
    22: (80, (0, 20, 40, 28, 10, 2)),
    30: (100, (0, 10, 42, 33, 12.5, 2.5)),
}
# What so many drawn cards pay; after the last row the count starts again.
CARD_MILESTONES = {
    10: (Item.intensify, 100),
    25: (Item.coin, 300000),
    45: (Item.skillDebris, 60),
    70: (Item.intensify, 400),
    100: (Item.skillDebris, 150),
}

# The price of reaching a skill level. A hero's later skills cost more coins. The guide learns the first with one shard.
SKILL_COIN = {2: 1000, 10: 40000, 20: 300000, 30: 1200000}
SKILL_SLOT_COIN_FACTOR = (1, 1.2, 1.5, 1.8, 2.2)
SKILL_SHARDS = {1: 1, 2: 3, 5: 8, 10: 16, 20: 32, 30: 60}

# ---- Heroes ----

# Hit points at level L are hp + (L - 1) * hp_growth ** (L - 1). `regen` is the share regained every five seconds.
HEROES = {
    Hero.Soldier: dict(hp=420, hp_growth=1.07, attack=16, attack_up=3, attack_seconds=2.2, hit=60, regen=0.01),
    Hero.Priest: dict(hp=380, hp_growth=1.06, attack=16, attack_up=3, attack_seconds=2.5, hit=70, regen=0.01),
    Hero.Archer: dict(hp=320, hp_growth=1.05, attack=20, attack_up=5, attack_seconds=2.1, hit=120, regen=0.005),
    Hero.Mage: dict(hp=300, hp_growth=1.045, attack=24, attack_up=6, attack_seconds=2.4, hit=140, regen=0.005),
    Hero.Assassin: dict(hp=340, hp_growth=1.05, attack=22, attack_up=6, attack_seconds=2.0, hit=200, regen=0.005),
}

# The maps whose bosses unlock a hero's second to sixth skin, and what each of the six adds: a share of the Soldier's
# hit points, of anyone else's attack.
SKIN_MAPS = {
    Hero.Soldier: (1, 6, 13, 21, 29),
    Hero.Priest: (4, 9, 15, 23, 31),
    Hero.Archer: (7, 12, 18, 25, 32),
    Hero.Mage: (10, 14, 20, 27, 34),
    Hero.Assassin: (16, 19, 24, 30, 35),
}
SKIN_BONUS = (0, 0.04, 0.08, 0.12, 0.16, 0.2)

# An artifact's strength by level, the experience that leaves a level, and what a smelted legendary gives by tier.
ARTIFACT_STRENGTH = {1: 15, 5: 90, 10: 220, 20: 560, 30: 900}
ARTIFACT_EXP = {0: 20, 5: 120, 10: 300, 20: 900, 29: 1600}
ARTIFACT_SMELT_EXP = {1: 10, 11: 120}
ARTIFACT_MYTHIC_FACTOR = 3
# What each point of strength gives.
ARTIFACT_BONUS = {
    Hero.Soldier: dict(Atk=0.7, Hp=14, HPRevert=0.4),
    Hero.Priest: dict(Atk=0.9, Hp=10, HPRevert=0.3),
    Hero.Archer: dict(Atk=1.1, Hp=7, HPRevert=0.2),
    Hero.Mage: dict(Atk=1.2, Hp=6, HPRevert=0.2),
    Hero.Assassin: dict(Atk=1.2, Hp=6, HPRevert=0.2),
}
