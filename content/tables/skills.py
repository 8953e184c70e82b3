"""What the tables need to know of the skills, whose own source is the file that the in-game editor writes."""

import json
from pathlib import Path

SKILL_FILE = Path(__file__).resolve().parents[1] / "Resources/Config/skillConfig.json"
DEFINITIONS = {skill["skillId"]: skill for skill in json.loads(SKILL_FILE.read_text(encoding="utf-8-sig"))}


def name(skill_id):
    return DEFINITIONS[skill_id]["name"]


def damage_type(skill_id, default):
    """Which of its caster's two attacks a skill works with, or the default for a skill that only buffs."""
    for effect in DEFINITIONS[skill_id]["skills"]:
        hits = effect["immediatelySkillDamages"] or [effect["immediatelySkillDamage"]]
        if record := hits[0] or effect["skill_Treat"] or effect["skill_Shield"]:
            return record["damageType"]
    return default
