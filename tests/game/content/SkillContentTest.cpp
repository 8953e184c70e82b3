/*
 * Checks the skill table for complete ids, well-formed effects, descriptions that match their
 * values, and a lossless round trip through the document. ForEachSkill carries most of the tests:
 * it hands every skill to a lambda and puts the skill's name into any failure. CheckBuff and
 * CheckHits look into single effects, and ValueCount says how many placeholders an effect can
 * fill.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/resources/Resources.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/data/skills/SkillDocument.h"
#include "tests/game/content/ContentNames.h"
#include "tests/support/Test.h"

using namespace testing;
using namespace test;
using enum SkillEffect;

namespace {

constexpr int kFirstMonsterSkill = 101;
constexpr int kMostDescriptionValues = 5;

using Hits = std::vector<ImmediatelySkillDamage>;

// A fatal failure or a return inside the lambda ends the check of that one skill only; the loop
// goes on to the next.
void ForEachSkill(const std::function<void(const BaseSkill&)>& check) {
    for (const auto& [id, skill] : SkillCtrl::Instance().skillDic) {
        SCOPED_TRACE(skill.name);
        check(skill);
    }
}

bool HasEffect(const BaseSkill& skill, SkillEffect kind) {
    return std::ranges::count(skill.skills, kind, &Skill_Base::skillEffect) > 0;
}

// How many values an effect gives to the skill's description.
int ValueCount(const Skill_Base& effect) {
    switch (effect.skillEffect) {
        case enemy_Damage_Interval: return 3;
        case AddHP:
        case Shield: return 2;
        case AddBuff:
            // One value for the buff itself and one for each part with a non-zero addition. Parts
            // with additions 0.2 and 0 give 2 values in all. std::get throws if the effect holds
            // another kind of record.
            return 1 +
                   static_cast<int>(std::ranges::count_if(std::get<Skill_Buff>(effect.skill).roleBuffs,
                                                          [](const RoleBuffPtr& part) { return part->addition != 0; }));
        default: return 1;
    }
}

void CheckBuff(const BaseSkill& skill, const Skill_Buff& buff) {
    EXPECT_TRUE(IsAtlasSprite(buff.buffIcon)) << buff.buffIcon;
    // Fatal, because the loop below reads front() and follows each pointer.
    ASSERT_THAT(buff.roleBuffs, AllOf(Not(IsEmpty()), Each(NotNull())));
    for (const RoleBuffPtr& part : buff.roleBuffs) {
        // No part may outlast the first one, so the first part's time stands for the whole buff.
        EXPECT_THAT(part->buffTime, AllOf(Gt(0), Le(buff.roleBuffs.front()->buffTime)));
        EXPECT_TRUE(part->buffType != BuffType::bleed || HasEffect(skill, enemy_Damage_Interval))
            << "bleeding alone does no harm";
    }
}

// The description and the fight both go by the first hit and the last one's time.
void CheckHits(const Hits& hits) {
    // Fatal, because the gap is taken from the first two hits.
    ASSERT_THAT(hits, SizeIs(Ge(2)));
    const float gap = hits[1].timeToProduceEffect - hits[0].timeToProduceEffect;
    EXPECT_GT(gap, 0);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Hits at 1, 2 and 3 seconds pass with a gap of 1; a last hit at 3.5 would fail. The
        // tolerance allows for float rounding.
        EXPECT_NEAR(hits[i].timeToProduceEffect - hits[i - 1].timeToProduceEffect, gap, 0.001f);
        EXPECT_EQ(hits[i].addition, hits[0].addition);
        EXPECT_EQ(hits[i].addition_Level, hits[0].addition_Level);
        EXPECT_EQ(hits[i].baseValue, hits[0].baseValue);
    }
}

TEST(SkillContent, EveryHeroAndMonsterSkillIsDefined) {
    std::vector<int> ids;
    for (int id = 1; id <= 25; ++id) ids.push_back(id);
    for (int id = kFirstMonsterSkill; id <= 122; ++id) ids.push_back(id);
    std::vector<int> defined;
    ForEachSkill([&](const BaseSkill& skill) {
        defined.push_back(skill.skillId);
        EXPECT_TRUE(IsAtlasSprite(skill.icon)) << skill.icon;
        EXPECT_GT(skill.coolDown, skill.level30LessCD);
        EXPECT_THAT(skill.skills, Not(IsEmpty()));
    });
    // The lists are compared in order, so this catches a missing id, an extra one, and a table
    // that is not walked by rising id. The expected ids are 1 to 25 and 101 to 122, 47 in all.
    EXPECT_EQ(defined, ids);
}

TEST(SkillContent, EffectsAreWellFormedAndAllKindsAreUsed) {
    std::set<SkillEffect> kinds;
    std::set<BuffType> buffs;
    std::set<SkillTargetType> targets;
    ForEachSkill([&](const BaseSkill& skill) {
        for (const Skill_Base& effect : skill.skills) {
            kinds.insert(effect.skillEffect);
            targets.insert(effect.skillTargetType);
            // The variant's alternatives stand in the order of the SkillEffect enum, so the index
            // tells whether the record fits. ValueCount relies on the same match. A new kind must
            // be added at the same place in both.
            ASSERT_EQ(effect.skill.index(), ToIndex(effect.skillEffect)) << "the record of its kind is missing";
            EXPECT_THAT(effect.skillTargetType, AllOf(Gt(SkillTargetType::none), Lt(SkillTargetType::max)));
            if (const auto* hits = std::get_if<Hits>(&effect.skill)) CheckHits(*hits);
            if (const auto* buff = std::get_if<Skill_Buff>(&effect.skill)) {
                // An ASSERT inside CheckBuff leaves only CheckBuff. This wrapper ends the check of
                // the skill as well, so the next line does not follow a null part.
                ASSERT_NO_FATAL_FAILURE(CheckBuff(skill, *buff));
                for (const RoleBuffPtr& part : buff->roleBuffs) buffs.insert(part->buffType);
            }
        }
    });
    // A std::set is sorted, so the kinds are listed here in the order of the enum and not by first
    // use.
    EXPECT_THAT(kinds, ElementsAre(enemy_Damage_Once, enemy_Damage_Interval, AddHP, AddBuff, Resurgence, Shield));
    // Targets lie strictly between none and max, so this many different ones means that each is
    // used by some skill.
    EXPECT_THAT(targets, SizeIs(ToIndex(SkillTargetType::max) - 1));
    EXPECT_THAT(buffs, SizeIs(ToIndex(BuffType::max) - 1));
}

TEST(SkillContent, DescriptionsAskOnlyForValuesThatExist) {
    ForEachSkill([](const BaseSkill& skill) {
        int values = 0;
        for (const Skill_Base& effect : skill.skills) values += ValueCount(effect);
        if (skill.skillId < kFirstMonsterSkill) {
            EXPECT_LE(values, kMostDescriptionValues);
        }
        // With 3 values, {0} to {2} may appear and {3} to {9} may not. The closing brace is left
        // out of the search, so a placeholder with a format after its number is found too.
        for (int place = values; place <= 9; ++place)
            EXPECT_THAT(skill.describe, Not(HasSubstr("{" + std::to_string(place))));
    });
}

// A monster that aims its first effect at a row sends all the others there too, its own heals included.
TEST(SkillContent, AMonstersRowSkillHasOneTarget) {
    ForEachSkill([](const BaseSkill& skill) {
        const SkillTargetType first = skill.skills.at(0).skillTargetType;
        const bool aimsAtRow = first == SkillTargetType::enemy_FrontRow || first == SkillTargetType::enemy_BackRow;
        // Hero skills, and monster skills that start with some other target, may mix their targets
        // freely.
        if (skill.skillId < kFirstMonsterSkill || !aimsAtRow) return;
        EXPECT_THAT(skill.skills, Each(Field(&Skill_Base::skillTargetType, first)));
    });
}

TEST(SkillContent, TheDocumentIsWrittenBackUnchanged) {
    const std::string text = Resources::LoadText(SkillCtrl::roleSkillConfigKey).value();
    std::vector<BaseSkill_Save> stored;
    for (const BaseSkill_Save& skill : SkillDocument::Read(text))
        stored.push_back(SkillCtrl::Clone(SkillCtrl::Clone(skill)));
    // Compared inside EXPECT_TRUE, so a failure does not print both documents in full.
    EXPECT_TRUE(SkillDocument::Write(stored) == text);
}

}  // namespace
