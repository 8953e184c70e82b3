/*
 * Turns the JSON text of the skill definitions into stored records and back. The Boost.Describe
 * lists give the serializer the members of each struct, so they define the document's format and
 * no field is converted by hand.
 */
#include "game/data/skills/SkillDocument.h"

#include "framework/services/utility/Serialization.h"

// A member added to one of these structs must also join its list, or code that walks the
// description will not see it. The four kinds of amount add no members and reach theirs through
// SkillAmount.
BOOST_DESCRIBE_STRUCT(Skill_Level, (), (skill_LevelAddType, addAddition))
BOOST_DESCRIBE_STRUCT(SkillAmount, (),
                      (timeToProduceEffect, damageType, baseValue, addition, addition_Level, level10, level20))
BOOST_DESCRIBE_STRUCT(ImmediatelySkillDamage, (SkillAmount), ())
BOOST_DESCRIBE_STRUCT(Skill_Treat, (SkillAmount), ())
BOOST_DESCRIBE_STRUCT(Skill_ResurgenceAndTreat, (SkillAmount), ())
BOOST_DESCRIBE_STRUCT(Skill_Shield, (SkillAmount), ())
BOOST_DESCRIBE_STRUCT(RoleBuff, (), (buffType, addition, buffTime, addition_Level, level10, level20))
BOOST_DESCRIBE_STRUCT(Skill_Buff, (), (buffName, buffIcon, roleBuffs))
BOOST_DESCRIBE_STRUCT(Skill_Base_Save, (),
                      (skillEffect, skillTargetType, immediatelySkillDamage, immediatelySkillDamages, skill_Treat,
                       skill_Buff, skill_ResurgenceAndTreat, skill_Shield))
// The base's members are listed here because the document puts the effects among them.
BOOST_DESCRIBE_STRUCT(BaseSkill_Save, (), (skillId, name, icon, describe, coolDown, skillLevel, skills, level30LessCD))

namespace Serialization = Corvane::Utility::Serialization;

std::vector<BaseSkill_Save> SkillDocument::Read(std::string_view json) {
    using Skills = std::vector<BaseSkill_Save>;
    return Serialization::Deserialize_Json_ContentOnly<Skills>(json).value_or(Skills{});
}

std::string SkillDocument::Write(const std::vector<BaseSkill_Save>& skills) {
    return Serialization::Serialize_Json_ContentOnly(skills);
}
