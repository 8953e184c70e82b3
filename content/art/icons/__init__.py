"""The three atlases. The tables say which equipment, gems, skills and buffs there are."""
import csv
import json
from pathlib import Path

from . import equipment, frames, gems, skills

CONTENT = Path(__file__).resolve().parents[2]
HERO_SKILLS = range(1, 26)


def table(name):
    with open(CONTENT / "AssetBundles/config/Assets/Config" / f"{name}.csv", encoding="utf-8-sig") as source:
        return list(csv.DictReader(source))


def draw(out):
    for name, picture in frames.pictures().items():
        out.picture(f"Atlas/CommonAtlas/{name}", picture)
    for row in table("BaseGamConfig"):
        out.picture(f"Atlas/CommonAtlas/{row['gemName']}", gems.picture(int(row["gemType"]), int(row["gemLevel"])))
    for row in table("BaseEquipConfig"):
        out.picture(f"Atlas/EquipAtlas/{row['spriteName']}", equipment.picture(row))

    for skill in json.loads((CONTENT / "Resources/Config/skillConfig.json").read_text(encoding="utf-8-sig")):
        out.picture(f"Atlas/SkillAtlas/{skill['icon']}", skills.picture(skill["skillId"]))
        if skill["skillId"] in HERO_SKILLS:
            out.picture(f"Atlas/CommonAtlas/suipian{skill['skillId']}", skills.shard(skill["skillId"]))
    for name, picture in skills.buffs().items():
        out.picture(f"Atlas/SkillAtlas/{name}", picture)
