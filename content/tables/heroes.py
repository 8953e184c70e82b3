"""The tables of heroes: their statistics, levels, skins, skill prices and artifacts."""

import tuning
from common import MAPS, SPELL_CASTERS, TIERS, TOP_LEVEL, Effect, Hero, curve, tidy

NAMES = dict(zip(Hero, ["Bram", "Liora", "Finch", "Orrin", "Vesper"]))


def hero_rows():
    for hero, values in tuning.HEROES.items():
        is_caster = hero in SPELL_CASTERS
        yield {
            "name": NAMES[hero],
            "roleType": hero,
            "baseHP": values["hp"],
            "baseHpGrow_Cardinal": 0,
            "baseHpGrow_Bottom": values["hp_growth"],
            "basePhysicalAttack": 0 if is_caster else values["attack"],
            "physicalAttackUp": 0 if is_caster else values["attack_up"],
            "baseSpellAttack": values["attack"] if is_caster else 0,
            "spellAttackUp": values["attack_up"] if is_caster else 0,
            "attackSpeed": values["attack_seconds"],
            "hitRate": values["hit"],
            "haste": 0,
            "hpRegen": values["regen"],
            # These four are read as whole numbers and used as fractions, so anything but 0 would mean 100%.
            "criticalChance": 0,
            "dodge": 0,
            "physicalDefense": 0,
            "spellDefense": 0,
        }


def experience_rows():
    """A level costs what the heroes earn in the share of a map's minutes that it is meant to take."""
    last_map = min(number for number, level in tuning.BOSS_LEVEL.items() if level >= TOP_LEVEL)
    map_at_level = {1: 1} | {level: number for number, level in tuning.BOSS_LEVEL.items() if number <= last_map}
    maps_per_level = last_map / TOP_LEVEL
    for level in range(1, TOP_LEVEL):
        place = curve(map_at_level, level + 1)
        kills = curve(tuning.MAP_MINUTES, place) * curve(tuning.KILLS_PER_MINUTE, place) * maps_per_level
        yield {"level": level, "exp": tidy(kills * curve(tuning.KILL_EXP, place))}


def skin_unlock_rows():
    unlocks = {
        number: (hero + 1, skin) for hero, maps in tuning.SKIN_MAPS.items() for skin, number in enumerate(maps, 1)
    }
    for map_number in MAPS:
        hero_cell, skin = unlocks.get(map_number, (0, 0))
        yield {"index": map_number, "roleType": hero_cell, "skinIndex": skin}


def skin_rows():
    for hero in Hero:
        attack = Effect.SpellAttack if hero in SPELL_CASTERS else Effect.PhysicalAttack
        for skin, bonus in enumerate(tuning.SKIN_BONUS):
            yield {
                "skinRole": hero,
                "index": skin,
                "skinName": f"p{skin + 1}",
                "equipEffectType": Effect.Hp if hero == Hero.Soldier else attack,
                "addValue": bonus,
            }


def skill_price_rows():
    for level in range(1, max(tuning.SKILL_SHARDS) + 1):
        coins = {
            f"skill{slot}": tidy(curve(tuning.SKILL_COIN, level) * factor, 2) if level > 1 else 0
            for slot, factor in enumerate(tuning.SKILL_SLOT_COIN_FACTOR, 1)
        }
        yield {"level": level, **coins, "debris": tidy(curve(tuning.SKILL_SHARDS, level))}


def smelting_rows():
    for tier in TIERS:
        exp = tidy(curve(tuning.ARTIFACT_SMELT_EXP, tier), 2)
        yield {"tier": tier, "legendary": exp, "mythic": exp * tuning.ARTIFACT_MYTHIC_FACTOR}


def by_level(title, anchors):
    return ({"level": level, title: tidy(curve(anchors, level))} for level in range(min(anchors), max(anchors) + 1))


def tables():
    return {
        "BaseRoleConfig": hero_rows(),
        "levelCsv": experience_rows(),
        "SkinUnlock": skin_unlock_rows(),
        "SkinEffects": skin_rows(),
        "SkillLevel": skill_price_rows(),
        "ArtifactBaseAdd": by_level("baseValue", tuning.ARTIFACT_STRENGTH),
        "ArtifactLevelExp": by_level("exp", tuning.ARTIFACT_EXP),
        "ArtifactEquipAdd": smelting_rows(),
        "ArtifactRoleAdd": ({"name": hero.name, **tuning.ARTIFACT_BONUS[hero]} for hero in Hero),
    }
