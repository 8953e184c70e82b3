/*
 * Draws one level of a skill and, in the view of the current level, sells the step to the next.
 * SetData stores the level and redraws everything, after which coin and shard events only refresh
 * the price and the button. Both views keep the current level's numbers in skillCd and strList:
 * the current view computes them, and the next one receives them through SetData2 before its own
 * SetData. A number that differs from them is drawn in upColor. A purchase takes the price here
 * and leaves raising the level to clickCallBack.
 */
#include "screens/hero/skills/AddSkillItem_Base.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "framework/services/SpriteManager.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PlainNumber.h"
#include "screens/hero/skills/SkillDescription.h"
#include "screens/hero/skills/SkillPrices.h"

using namespace ModelAccess;

REGISTER_COMPONENT(AddSkillItem_Base, BaseComponent, nameText, cdText, skillImage, skillBtn, skillLevelText,
                   skillDescText, skillExpendImage1, skillExpendText1, skillExpendImage2, skillExpendText2, levelUpBtn,
                   toNextLevelText, nextLevelDescText)

namespace {

constexpr int kMaxLevel = StaticData::skill_3;

const char* ColorOf(bool changed) {
    return changed ? AddSkillItem_Base::upColor : AddSkillItem_Base::normalColor;
}

}  // namespace

void AddSkillItem_Base::OnCreate() {
    skillBtn->onClick.Add(this, &AddSkillItem_Base::ClickShowSkill);
    levelUpBtn->onClick.Add(this, &AddSkillItem_Base::ClickLevelUpBtn);
    AddEvent<CoinEvent>(this, &AddSkillItem_Base::CheckCanClickLevelUpBtn);
    AddEvent<GetSkillDebrisEvent>(this, &AddSkillItem_Base::GetEvent);
}

void AddSkillItem_Base::SetData(bool nextLevel, const BaseSkill& skill, int level, int slot, Handler<> onShow,
                                Handler<int> onLevelUp) {
    isNextLevel = nextLevel;
    baseSkill = &skill;
    skillLevel = level;
    index = slot;
    showCallBack = std::move(onShow);
    clickCallBack = std::move(onLevelUp);
    UpdateUI(skill, level);
    CheckCanClickLevelUpBtn();
}

void AddSkillItem_Base::SetData2(float cooldown, std::vector<std::string> values) {
    skillCd = cooldown;
    strList = std::move(values);
}

void AddSkillItem_Base::GetSkillLastLevelData(float& cooldown, std::vector<std::string>& values) const {
    cooldown = skillCd;
    // The numbers are appended, so the caller should pass an empty list.
    values.insert(values.end(), strList.begin(), strList.end());
}

void AddSkillItem_Base::GetEvent(const GetSkillDebrisEvent& event) {
    // Shards of other skills don't affect this price. The event can also come before SetData,
    // while baseSkill is still null.
    if (baseSkill && event.index == baseSkill->skillId) CheckCanClickLevelUpBtn();
}

void AddSkillItem_Base::UpdateUI(const BaseSkill& skill, int level) {
    nameText->text = skill.name;
    skillImage->sprite = GI::SpriteMgr().GetSprite(skill.icon);
    skillLevelText->text = Format("{0}", level);
    ShowCooldown(skill, level);
    ShowPrice(skill, level);
    ShowDescription(skill, level);
}

void AddSkillItem_Base::ShowCooldown(const BaseSkill& skill, int level) {
    // The shorter cooldown applies from the top level on. With a coolDown of 12 and a
    // level30LessCD of 2, the view of the top level shows 10, and as the next level it compares
    // that with 12 and colours it.
    const float cooldown = level >= kMaxLevel ? skill.coolDown - skill.level30LessCD : skill.coolDown;
    // The current view overwrites the value it compares with, so its own cooldown never counts as
    // changed.
    if (!isNextLevel) skillCd = cooldown;
    cdText->text = Format("CD:<color={0}>{1}</color>", ColorOf(cooldown != skillCd), PlainNumber(cooldown));
}

void AddSkillItem_Base::ShowPrice(const BaseSkill& skill, int level) {
    levelUpBtn->GetNode()->Child(0)->Get<Label>()->text = level == 0 ? "ACTIVATE" : "UPGRADE";
    // Nothing is for sale at the top level. The costs keep their old values, which does no harm
    // because CheckCanClickLevelUpBtn returns before it reads them.
    if (level >= kMaxLevel) {
        for (Node* node : {levelUpBtn->GetNode(), skillExpendImage1->GetNode(), skillExpendText1->GetNode(),
                           skillExpendImage2->GetNode(), skillExpendText2->GetNode()}) {
            node->SetActive(false);
        }
        toNextLevelText->text = "Max Level";
        return;
    }
    // This is the price of leaving the given level, kept for both the check and the charge.
    const auto cost = SkillCtrl::Instance().GetRoleSkillExpends(index, level);
    costCoin = cost.coin;
    costSkill = cost.debris;
    skillExpendImage2->sprite = GI::SpriteMgr().GetSprite(Format("suipian{0}", skill.skillId));
}

void AddSkillItem_Base::ShowDescription(const BaseSkill& skill, int level) {
    const SkillDescription description(skill, level);
    nextLevelDescText->text = description.NextBonus();

    std::vector<std::string> values = description.Values();
    if (!isNextLevel) strList = values;
    if (values.empty() || values.size() > SkillDescription::kPlaceholders) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A value with no counterpart in the current level counts as changed too. If the current
        // level gives 120% and 3, and the next gives 150% and 3, only the 150% is coloured.
        const bool changed = i >= strList.size() || values[i] != strList[i];
        values[i] = Format("<color={0}>{1}</color>", ColorOf(changed), values[i]);
    }
    skillDescText->text = SkillDescription::Fill(skill.describe, values);
}

void AddSkillItem_Base::CheckCanClickLevelUpBtn() {
    if (!baseSkill) return;
    if (skillLevel >= kMaxLevel) return levelUpBtn->SetInteractable(false);

    const int shards = SkillPrices::OwnedShards(baseSkill->skillId);
    // Owning exactly the price is enough. Whichever part falls short is written in red, and both
    // must suffice for the button to work.
    const bool hasCoins = Player().coin >= costCoin;
    const bool hasShards = shards >= costSkill;
    skillExpendText1->text = Format(hasCoins ? "{0}" : "<color=#DF3A09>{0}</color>", costCoin);
    skillExpendText2->text = Format(hasShards ? "{0}/{1}" : "<color=#DF3A09>{0}</color>/{1}", shards, costSkill);
    levelUpBtn->SetInteractable(hasCoins && hasShards);
}

void AddSkillItem_Base::ClickLevelUpBtn() {
    if (isNextLevel || !levelUpBtn->interactable) return;
    // The price is taken before the callback, because raising the level redraws this view and
    // loads the next price into costCoin and costSkill.
    GameModel::Instance().AddCoin(-costCoin);
    GameModel::Instance().AddSkillDebris(baseSkill->skillId, -costSkill);
    clickCallBack(index);
}

void AddSkillItem_Base::ClickShowSkill() {
    // A skill that isn't activated yet doesn't unfold.
    if (skillLevel != 0) showCallBack();
}
