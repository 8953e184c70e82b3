/*
 * Lays out a list of skills as lines of coloured text and waits for a yes or no. Init copies the
 * list and passes each skill down through its effects to their buffs, and every step adds its
 * lines through GetTextItem. The number of lines collected in textList then sets the height of the
 * text's parent. Confirming writes the same copy that was shown.
 */
#include "tools/skilleditor/TestShowSkillPanel.h"

#include "engine/data/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registration.h"
#include "framework/core/TextFormat.h"
#include "framework/services/utility/File.h"
#include "game/data/skills/SkillDocument.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(TestShowSkillPanel, UIPanelComponent, trueBtn, falseBtn, textParent, textTemplate)

namespace {

// Counts for every line, rules and blank ones included.
constexpr float kLineHeight = 75;
constexpr const char* kRule = "<color=black>-------------------------------------</color>";

std::string AmountLine(const char* format, const SkillAmount& amount) {
    return Format(format, amount.baseValue, amount.addition, amount.addition_Level, EnumName(amount.damageType));
}

// Sums up a series of hits in one line: the amounts of the first, the number of hits and the time
// of the last. Hits that differ in amount are not told apart. An empty list throws at at(0),
// before back() is reached.
std::string IntervalLine(const std::vector<ImmediatelySkillDamage>& hits) {
    const SkillAmount& first = hits.at(0);
    return Format("<color=red> enemy_Damage_Interval </color> : {0} + {1} {2} {3}count {4}time", first.baseValue,
                  first.addition, first.addition_Level, static_cast<int>(hits.size()), hits.back().timeToProduceEffect);
}

}  // namespace

void TestShowSkillPanel::OnCreate() {
    trueBtn->onClick.Add(this, &TestShowSkillPanel::ClickTureBtn);
    falseBtn->onClick.Add(this, &TestShowSkillPanel::ClickFalseBtn);
}

void TestShowSkillPanel::Init(const std::any& param) {
    // The pointer form of any_cast gives null for a parameter of another type, which leaves
    // baseSkills as it was instead of throwing.
    if (const auto* table = std::any_cast<std::vector<BaseSkill_Save>>(&param)) baseSkills = *table;
    for (const BaseSkill_Save& skill : baseSkills) ShowSkill(skill);
    // Set last, when all lines exist. A skill takes eight lines besides its effects, and an AddHP
    // effect three, so one such skill makes 11 lines and a height of 825.
    Form::SetHeight(*textParent, static_cast<float>(textList.size()) * kLineHeight);
}

Ref<Node> TestShowSkillPanel::GetTextItem(std::string text) {
    const Ref<Node> line = textTemplate.Instantiate(textParent);
    line->Get<Label>()->text = std::move(text);
    return textList.emplace_back(line);
}

void TestShowSkillPanel::ShowSkill(const BaseSkill_Save& skill) {
    GetTextItem(kRule);
    GetTextItem(Format("<color=green> skillId </color> : {0}__{1}", skill.skillId, skill.skillLevel));
    GetTextItem("<color=green> name </color> : " + skill.name);
    GetTextItem("<color=green> icon </color> : " + skill.icon);
    GetTextItem("<color=green> describe </color> : " + skill.describe);
    GetTextItem(Format("<color=green> coolDown </color> : {0}", skill.coolDown));
    for (const Skill_Base_Save& effect : skill.skills) ShowEffect(effect);
    GetTextItem(kRule);
    GetTextItem("");
}

// The kind of effect decides which member is read, and value() is called without a check, so that
// member must be filled for its kind.
void TestShowSkillPanel::ShowEffect(const Skill_Base_Save& effect) {
    GetTextItem("<color=red> skillEffect </color> : " + EnumName(effect.skillEffect));
    GetTextItem("<color=red> skillTargetType </color> : " + EnumName(effect.skillTargetType));
    switch (effect.skillEffect) {
        using enum SkillEffect;
        case enemy_Damage_Once:
            GetTextItem(AmountLine("<color=red> enemy_Damage_Once </color> : {0} + {1} {2} {3}",
                                   effect.immediatelySkillDamage.value()));
            break;
        case enemy_Damage_Interval: GetTextItem(IntervalLine(effect.immediatelySkillDamages.value())); break;
        case AddHP:
            GetTextItem(
                AmountLine("<color=red> Skill_Treat </color> : {0} + {1} {2} {3}addHP", effect.skill_Treat.value()));
            break;
        case AddBuff: ShowBuff(effect.skill_Buff.value()); break;
        case Resurgence:
            GetTextItem(AmountLine("<color=red> skill_ResurgenceAndTreat </color> : {0} + {1} {2} {3} Resurgence",
                                   effect.skill_ResurgenceAndTreat.value()));
            break;
        // Other kinds show only the two lines above.
        default: break;
    }
}

void TestShowSkillPanel::ShowBuff(const Skill_Buff& buff) {
    GetTextItem("<color=red> buffName </color> : " + buff.buffName);
    GetTextItem("<color=red> buffIcon </color> : " + buff.buffIcon);
    for (const RoleBuffPtr& part : buff.roleBuffs) {
        GetTextItem(Format("<color=red> buff </color> : {0} + {1} {2} time{3} ", EnumName(part->buffType),
                           part->addition, part->addition_Level, part->buffTime));
    }
}

void TestShowSkillPanel::ClickTureBtn() {
    const std::string folder = Resources::ContentFolder() + "/Resources/Config";
    // Comes before the write, which needs the folder to be there.
    Files::CreateFolder(folder);
    Corvane::Utility::File::WriteFileAllText(folder + "/skillConfig.json", SkillDocument::Write(baseSkills));
    // Reached only after the write has succeeded, so true means that the file holds the skills
    // shown.
    Result = true;
    Close();
}

void TestShowSkillPanel::ClickFalseBtn() {
    Result = false;
    Close();
}
