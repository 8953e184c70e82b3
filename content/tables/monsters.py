"""The tables of maps, monsters and the boss ladder."""

from typing import NamedTuple

import equipment
import skills
import tuning
import world
from common import JOIN_LEVEL, MAPS, SKILLS, SPELL_CASTERS, Hero, Slot, curve, tidy

ORDINARY, SMALL_BOSS, BIG_BOSS = range(3)
SMALL_BOSS_STAGES = (5, 10)
BOSS_STAGE = 12
ORDINARY_STAGES = [stage for stage in range(1, BOSS_STAGE) if stage not in SMALL_BOSS_STAGES]
BASIC_SKILLS = {world.PHYSICAL: 101, world.SPELL: 102}

# The slots for which each stage drops items, so that a round of a map can fill every one.
STAGE_SLOTS = {
    1: [Slot.head],
    2: [Slot.shoes],
    3: [Slot.hand],
    4: [Slot.chest],
    5: [Slot.weapon, Slot.deputy],
    6: [Slot.head, Slot.hand],
    7: [Slot.chest, Slot.shoes],
    8: [Slot.weapon, Slot.deputy],
    9: [Slot.head, Slot.chest],
    10: [Slot.torque, Slot.ring],
    11: [Slot.hand, Slot.shoes],
    12: [Slot.weapon, Slot.deputy, Slot.ring],
}


class Monster(NamedTuple):
    kind: int
    name: str
    body: str
    skin: str


def parse_monster(kind, text):
    look, _, name = text.partition(": ")
    body, skin = look.split()
    return Monster(kind, name or world.BODIES[body].names.split(", ")[int(skin[1]) - 1], body, skin)


def monster_at(map_number, stage):
    place = world.MAPS[map_number - 1]
    if stage == BOSS_STAGE:
        return parse_monster(BIG_BOSS, place.boss)
    if stage in SMALL_BOSS_STAGES:
        return parse_monster(SMALL_BOSS, place.small_bosses.split(", ")[SMALL_BOSS_STAGES.index(stage)])
    species = place.monsters.split(", ")
    return parse_monster(ORDINARY, species[ORDINARY_STAGES.index(stage) % len(species)])


def boss_level(map_number):
    return round(curve(tuning.BOSS_LEVEL, map_number))


def heroes_met_by(map_number):
    return [hero for hero in Hero if JOIN_LEVEL[hero] <= boss_level(map_number)]


def strength(map_number, stage, monster):
    """Level, hit points and attack. Only the big boss is above the level with which the heroes arrive."""
    body = world.BODIES[monster.body]
    hp = curve(tuning.BOSS_HP, map_number)
    attack = curve(tuning.BOSS_DAMAGE_PER_SECOND, map_number) * body.attack_seconds
    if monster.kind == BIG_BOSS:
        return boss_level(map_number), hp, attack * tuning.BOSS_DAMAGE_TRIM.get(map_number, 1)

    def share(first_and_last):
        return curve(dict(zip((1, BOSS_STAGE - 1), first_and_last)), stage)

    level = boss_level(map_number - 1) if map_number > 1 else 1
    if monster.kind == SMALL_BOSS:
        return level, hp * share(tuning.SMALL_BOSS_HP_SHARE), attack * share(tuning.SMALL_BOSS_DAMAGE_SHARE)
    hp *= share(tuning.ORDINARY_HP_SHARE) * body.toughness
    return max(1, level - 1), hp, attack * share(tuning.ORDINARY_DAMAGE_SHARE) / body.toughness


def damage_type(map_number, monster):
    """Its body's, unless it is a big boss whose own skill needs the other."""
    natural = world.BODIES[monster.body].damage_type
    if monster.kind != BIG_BOSS:
        return natural
    return skills.damage_type(world.MAPS[map_number - 1].boss_skill, natural)


def known_skills(map_number, monster):
    """A monster has no attack of the other damage type, so it never gets a skill that would use it."""
    own_type = damage_type(map_number, monster)
    known = [BASIC_SKILLS[own_type]]
    if monster.kind == ORDINARY:
        return known if map_number >= tuning.ORDINARY_SKILL_FIRST_MAP else []
    known.append(world.BODIES[monster.body].skill)
    if monster.kind == BIG_BOSS:
        known.append(world.MAPS[map_number - 1].boss_skill)
    return [
        skill
        for skill, first_map in zip(known, tuning.SKILL_FIRST_MAP)
        if map_number >= first_map and skills.damage_type(skill, own_type) == own_type
    ]


def dropped_items(map_number, stage):
    tier = max(tier for tier, first_map in tuning.TIER_FIRST_MAP.items() if first_map <= map_number)
    return [
        item
        for item in equipment.items_of(tier)
        if item.slot in STAGE_SLOTS[stage] and (stage == BOSS_STAGE or not item.is_relic)
    ]


def drop_weight(map_number, item):
    def can_wear(hero):
        return hero == item.wearer if item.wearer is not None else item.is_spell == (hero in SPELL_CASTERS)

    if not any(can_wear(hero) for hero in heroes_met_by(map_number)):
        return tuning.DROP_WEIGHT["nobody_can_wear"]
    return tuning.DROP_WEIGHT["relic" if item.is_relic else "suit_piece" if item.is_suit_piece else "common"]


def boss_shards(map_number):
    """The skills of one hero: the one who is about to join, otherwise each in turn."""
    heroes = heroes_met_by(map_number)
    has_newcomer = map_number > 1 and heroes != heroes_met_by(map_number - 1)
    return SKILLS[heroes[-1] if has_newcomer else heroes[map_number % len(heroes)]]


def monster_row(map_number, stage):
    monster = monster_at(map_number, stage)
    body = world.BODIES[monster.body]
    level, hp, attack = strength(map_number, stage, monster)
    items = dropped_items(map_number, stage)
    rarity_weights = tuning.DROP_RARITY_WEIGHTS[monster.kind]
    reward = tuning.KILL_REWARD_FACTOR[monster.kind]
    return {
        "bigLevel": map_number,
        "smallLevel": stage,
        "name": monster.name,
        "spineName": monster.body,
        "spinSkinName": monster.skin,
        "monsterType": monster.kind,
        "cd": 0,
        "attacktype": damage_type(map_number, monster),
        "monsterLevel": level,
        "hp": tidy(hp),
        "attack": tidy(attack),
        "attackSpeed": body.attack_seconds,
        "gemProbability": 0,
        "gemlevel": 0,
        "equipProbability_Num": tuning.DROP_COUNT_WEIGHTS[monster.kind],
        "equipNames": [item.key for item in items],
        "equipProbability_Name": [drop_weight(map_number, item) for item in items],
        "equipProbability_Quality": (*rarity_weights[:-1], 0),
        "equipProbability_Quality2": rarity_weights,
        "skillDebris": boss_shards(map_number) if monster.kind == BIG_BOSS else 0,
        "coin": tidy(curve(tuning.KILL_COIN, map_number) * reward),
        "exp": tidy(curve(tuning.KILL_EXP, map_number) * reward),
        "skill": known_skills(map_number, monster) or 0,
    }


def map_rows():
    for map_number, place in zip(MAPS, world.MAPS, strict=True):
        yield {
            "levelName_en": place.name,
            "sceneDescribe_en": place.description.replace(",", "+"),
            "mapIndex": (map_number - 1) // world.MAPS_PER_BACKGROUND + 1,
            "equips": [item.key for item in dropped_items(map_number, BOSS_STAGE)],
        }


def ladder_rows():
    for map_number in MAPS:
        yield {
            "level": map_number,
            "skillDebris": boss_shards(map_number),
            "intensify": tidy(curve(tuning.LADDER_STONES, map_number)),
            "coin": tidy(curve(tuning.LADDER_COIN, map_number)),
        }


def by_map(title, anchors):
    return ({"level": map_number, title: tidy(curve(anchors, map_number))} for map_number in MAPS)


def tables():
    return {
        "BaseMonsterConfig": (monster_row(number, stage) for number in MAPS for stage in range(1, BOSS_STAGE + 1)),
        "monsterLevelMap": map_rows(),
        "LevelScore": by_map("score", tuning.SUGGESTED_SCORE),
        "LevelOutline": by_map("second", tuning.ROUND_SECONDS),
        "BossDropOutConfig": ladder_rows(),
        "BosssItems": tuning.LADDER_BOXES,
    }
