/*
 * Checks the numbers and bonus lines that skill descriptions show, first on hand-made skills with
 * known results and then on the game's own skills against the battle formulas. Amount and SkillOf
 * build the former. AppendFightNumbers computes the latter in the order the description lists
 * them, so both lists can be compared place by place.
 */
#include "screens/hero/skills/SkillDescription.h"

#include "game/battle/unit/SkillFormulas.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/RoleData.h"
#include "tests/harness/Game.h"

namespace {

using Kind = Skill_LevelAddType;
using Texts = std::vector<std::string>;

// 100% and 10% more with each level, on a base of 40.
SkillAmount Amount(Skill_Level level10, Skill_Level level20, float time = 0) {
    // The first level adds nothing: level 9 gives 100% + 8 * 10% = 180%. Bonuses stay once
    // reached, so level 20 gives 100 + 190 + 20 + 50 = 360%.
    return {time, DamageType::spell, 40, 1, 0.1f, level10, level20};
}

BaseSkill SkillOf(decltype(Skill_Base::skill) effect) {
    BaseSkill skill;
    skill.level30LessCD = 1.5f;
    skill.skills.push_back({.skill = std::move(effect)});
    return skill;
}

TEST(SkillDescription, GivesEachEffectsNumbersAndItsNextBonus) {
    const ImmediatelySkillDamage blow{Amount({Kind::damageAddition, 0.2f}, {Kind::damageAddition, 0.5f}, 2.5f)};
    const BaseSkill hit = SkillOf(blow);
    const BaseSkill volley = SkillOf(std::vector{blow, blow, blow});
    const BaseSkill heal = SkillOf(Skill_Treat{Amount({Kind::treatAddBase, 30}, {Kind::treatAddition, 0.5f})});
    const BaseSkill shield = SkillOf(Skill_Shield{Amount({Kind::shieldAddBase, 30}, {Kind::shieldAddition, 0.5f})});
    const BaseSkill revival = SkillOf(Skill_ResurgenceAndTreat{Amount({Kind::treatAddition, 0.1f}, {})});
    // Strength 0, so only its time is shown: 2 seconds, and 2.5 from level 10.
    const RoleBuff stun{BuffType::giddy, 0, 2, 0, {Kind::buffAddTime, 0.5f}, {}};
    // 10% and 1% more with each level: 19% at level 10, and 10 + 19 + 5 = 34% at level 20.
    const RoleBuff dodge{BuffType::addDodge, 0.1f, 1, 0.01f, {}, {Kind::buffAddition, 0.05f}};
    const BaseSkill buffs =
        SkillOf(Skill_Buff{.roleBuffs = {std::make_shared<RoleBuff>(stun), std::make_shared<RoleBuff>(dodge)}});
    // As floats, 0.6 and 0.3 make 0.90000004.
    const RoleBuff chill{BuffType::frozen, 0, 0.6f, 0, {Kind::buffAddTime, 0.3f}, {}};
    const BaseSkill freeze = SkillOf(Skill_Buff{.roleBuffs = {std::make_shared<RoleBuff>(chill)}});

    const struct {
        // Only a reference, so the skills above must be named objects that outlive the table.
        const BaseSkill& skill;
        int level;
        Texts values;
        std::string bonus;
    } cases[] = {
        {hit, 0, {"100%"}, "Lv10  +extra 20% spell damage"},
        {hit, 9, {"180%"}, "Lv10  +extra 20% spell damage"},
        {hit, 10, {"210%"}, "Lv20  +extra 50% spell damage"},
        {hit, 20, {"360%"}, "-1.5s of CD time"},
        {hit, 30, {"460%"}, ""},
        {volley, 10, {"630%", "3", "2.5"}, "Lv20  +extra 50% spell damage"},
        {heal, 10, {"70", "190%"}, "Lv20  +extra 0.5 spell damage HP"},
        {shield, 1, {"40", "100%"}, "Lv10  +extra 30 shield"},
        {shield, 20, {"70", "340%"}, "-1.5s of CD time"},
        {revival, 10, {"200%"}, "Lv20  "},
        {buffs, 1, {"10%", "2"}, "Lv10  +extra 0.5s stun time"},
        {buffs, 10, {"19%", "2.5"}, "Lv20  +extra 5% dogde"},
        {buffs, 20, {"34%", "2.5"}, "-1.5s of CD time"},
        {freeze, 10, {"0.9"}, "Lv20  "},
    };
    for (const auto& [skill, level, values, bonus] : cases) {
        // The bonus is always the next one ahead, so level 10 already names that of level 20,
        // level 20 the shorter cooldown, and level 30 nothing. Three blows at level 10 add up to 3
        // * 210 = 630%, followed by their count and time.
        const SkillDescription description(skill, level);
        EXPECT_EQ(description.Values(), values) << level;
        EXPECT_EQ(description.NextBonus(), bonus) << level;
    }
}

TEST(SkillDescription, SurvivesMissingValues) {
    // A placeholder without a value becomes a question mark.
    EXPECT_EQ(SkillDescription::Fill("{0} for {1}s", {"5%"}), "5% for ?s");
    EXPECT_TRUE(SkillDescription(SkillOf(Skill_Buff{}), 1).Values().empty());
    // An effect without parts has no first or last part to read, and must give an empty list.
    EXPECT_TRUE(SkillDescription(SkillOf(std::vector<ImmediatelySkillDamage>{}), 1).Values().empty());
}

// What a fight makes of an effect, in the order of its description. Shares are in per cent.
void AppendFightNumbers(const Skill_Base& effect, int level, std::vector<float>& numbers) {
    using namespace SkillFormulas;
    const auto support = [&](auto formula, const SkillAmount& amount) {
        // At power 0 only the fixed part is left. Power 100 adds the share, which then reads as
        // per cent: a heal at level 10 gives 70, and 260 - 70 = 190.
        const float base = formula(amount, level, 0, {});
        numbers.insert(numbers.end(), {base, formula(amount, level, 100, {}) - base});
    };
    if (const auto* hit = std::get_if<ImmediatelySkillDamage>(&effect.skill)) {
        numbers.push_back(Damage(*hit, level, 100, {}));
    } else if (const auto* hits = std::get_if<std::vector<ImmediatelySkillDamage>>(&effect.skill)) {
        float total = 0;
        for (const auto& one : *hits) total += Damage(one, level, 100, {});
        // Needs at least one blow, as the time is that of the last.
        numbers.insert(numbers.end(), {total, static_cast<float>(hits->size()), hits->back().timeToProduceEffect});
    } else if (const auto* heal = std::get_if<Skill_Treat>(&effect.skill)) {
        support(Heal, *heal);
    } else if (const auto* shield = std::get_if<Skill_Shield>(&effect.skill)) {
        support(Shield, *shield);
    } else if (const auto* revival = std::get_if<Skill_ResurgenceAndTreat>(&effect.skill)) {
        numbers.push_back(Revival(*revival, level, 100, {}));
    } else if (const auto* buff = std::get_if<Skill_Buff>(&effect.skill)) {
        for (const RoleBuffPtr& part : buff->roleBuffs) {
            RoleData unit;
            // Each buff gets a unit to itself, so that the strengths of others cannot mix in. The
            // totals must be rebuilt before they are read.
            unit.roleBuffs = {part};
            unit.roleBuffLevels = {level};
            unit.UpdateBuffDic();
            const float strength = unit.buffValueDic_Temp[part->buffType];
            // A buff without strength, such as a stun, shows no share.
            if (strength != 0) numbers.push_back(strength * 100);
        }
        // One time stands for the whole effect, that of its first buff, so there must be one.
        numbers.push_back(BuffTime(*buff->roleBuffs.front(), level, {}));
    }
}

TEST(SkillDescription, EveryHeroSkillShowsWhatAFightComputes) {
    test::Game game;
    // Comes before the skills are asked for, so that they are the running game's own.
    game.Launch();
    for (int id = 1; id <= 25; ++id) {
        const BaseSkill& skill = SkillCtrl::Instance().GetTargetSkill(id);
        // The levels lie at both ends, right below the first bonus, and on each step that changes
        // the numbers or the bonus line.
        for (const int level : {1, 9, 10, 20, 30}) {
            SCOPED_TRACE(skill.name + " at level " + std::to_string(level));
            std::vector<float> fought;
            for (const Skill_Base& effect : skill.skills) AppendFightNumbers(effect, level, fought);
            const Texts shown = SkillDescription(skill, level).Values();
            // Stops the test on unequal lengths, before the loop could read past the shorter list.
            ASSERT_EQ(shown.size(), fought.size());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                std::string number = shown[i];
                // Parsing would stop at a thousands comma and read 1,250% as 1.
                std::erase(number, ',');
                // Shares are shown as whole per cents, so they may be off by half of one and a
                // little float error; other numbers must fit closely.
                EXPECT_NEAR(std::stof(number), fought[i], number.ends_with('%') ? 0.51 : 0.01);
            }
        }
    }
}

}  // namespace
