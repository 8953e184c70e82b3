/*
 * Sells attempts to raise the level of one part and shows what the next level would bring.
 * UpdateUI reads the saved level and derives the chance and the price from it; GetLevelUp uses
 * exactly those values and calls UpdateUI again after a success. SetData must therefore run before
 * the first attempt. The single button and the ten-in-a-row button both go through GetLevelUp, and
 * differ in how they total, report and announce the results.
 */
#include "screens/hero/anvil/StrengthenItem.h"

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "screens/hero/anvil/IntensifyTip.h"
#include "screens/hero/equipment/EquipDisplay.h"

using ModelAccess::Player;

REGISTER_COMPONENT(StrengthenItem, Component, increaseRateValueText, successRateValueText, partBG, partLevelText,
                   partLevelUpImage, partNextLevelText, strengthenEffectText, curLevelEffectText, effectLevelUpImage,
                   nextLevelEffectText, strengthenBtn, strengthen_10Btn, strengthenCoinText, strengthenDescText,
                   intensifyTip)

namespace {

constexpr int kMaxLevel = 200;
// The chance falls through each step of ten levels, and the hero's increase rate grows with the steps.
constexpr int kLevelsPerStep = 10;
constexpr float kChancePerLevel = 0.1f;
constexpr int kAttemptsInARow = 10;
constexpr int kCostChild = 1;
constexpr int kMaximumChild = 3;

constexpr const char* kHammerSound = "duanzao.mp3";
constexpr const char* strengSucc = "Strengthen Succeed";
constexpr const char* strengFail = "Strengthen Failed";
constexpr const char* strengthenDesc =
    "After all the parts increased by <color=#118357>{0}</color>,the <color=#118357>increase rate</color> is going to "
    "evolve ,with the upper limit at <color=#118357>{1}</color>";

struct PartBonus {
    EquipEffectType type = EquipEffectType::none;
    float perLevel = 0;
};

// A weapon's and an off-hand's attack is of the hero's own type.
PartBonus BonusOf(EquipPartType part, DamageType attack = DamageType::physical) {
    using enum EquipPartType;
    // Both attack types use the same amount per level, so only the name of the statistic depends
    // on the hero. A part that is not listed gets type none and an amount of 0.
    switch (part) {
        case chest: return {EquipEffectType::PhysicalResistance, EquipCtrl::equipPartLevelEffect_PhysicalDefense};
        case ring: return {EquipEffectType::SpellsResistance, EquipCtrl::equipPartLevelEffect_SpellDefense};
        case weapon:
        case deputy:
            return {attack == DamageType::physical ? EquipEffectType::PhysicalAttack : EquipEffectType::SpellAttack,
                    EquipCtrl::equipPartLevelEffect_Atk};
        case head:
        case hand:
        case torque:
        case shoes: return {EquipEffectType::Hp, EquipCtrl::equipPartLevelEffect_HP};
        default: return {};
    }
}

}  // namespace

void StrengthenItem::OnCreate() {
    strengthenBtn->onClick.Add(this, &StrengthenItem::ClickLeveUp);
    strengthen_10Btn->onClick.Add(this, &StrengthenItem::ClickStrengthen_10Btn);
}

void StrengthenItem::SetData(RoleType hero, EquipPartType part) {
    roleType = hero;
    partType = part;
    UpdateUI();
}

// Returns a reference into the save data, so GetLevelUp raises the saved level directly through
// it. curLevel is only a copy, which UpdateUI refreshes.
int& StrengthenItem::SavedLevel() const {
    return GameModel::Instance().roleSaveDataDic().at(roleType)->curRoleEquips_StrengthenLevel.at(partType);
}

void StrengthenItem::UpdateUI() {
    // Fetched first, because ShowDescription and EffectTypeText read roleData further down.
    roleData = GameModel::Instance().GetRoleData(roleType);
    curLevel = SavedLevel();
    // Level 20 gives ten tenths, or 100%; level 23 gives 70%; level 29 gives 10%, and level 30
    // starts again at 100%.
    rateValue = static_cast<float>(kLevelsPerStep - curLevel % kLevelsPerStep) * kChancePerLevel;

    increaseRateValueText->text = Format("Increase Rate {0:P0}", roleData->minStrengthenMul);
    successRateValueText->text = Format("{0:P0}", rateValue);
    EquipDisplay::SetSprite(*partBG, GameModel::equipPareBaseSpriteNames.at(ToIndex(partType)));
    partLevelText->text = Format("+{0}", curLevel);
    curLevelEffectText->text = EffectText(partType, curLevel);
    strengthenEffectText->text = EffectTypeText(partType);
    ShowNextLevel();
    ShowDescription();
}

void StrengthenItem::ShowNextLevel() {
    const bool canRise = curLevel < kMaxLevel;
    // At the highest level the table is not asked and costCoin keeps its last value. GetLevelUp
    // refuses to pay there, so that value is not spent.
    if (canRise) costCoin = EquipCtrl::GetEquipStrengthenLevelCoin(curLevel);
    partLevelUpImage->SetActive(canRise);
    partNextLevelText->text = canRise ? std::to_string(curLevel + 1) : "";
    nextLevelEffectText->text = canRise ? EffectText(partType, curLevel + 1) : "";
    strengthenCoinText->text = canRise ? std::to_string(costCoin) : "";
    strengthenBtn->SetInteractable(canRise);
    strengthenBtn->GetNode()->Child(kCostChild)->SetActive(canRise);
    strengthenBtn->GetNode()->Child(kMaximumChild)->SetActive(!canRise);
}

void StrengthenItem::ShowDescription() {
    // Steps count from 0, and step n needs level (n + 1) * 10. With minStrengthenIndex at 0 the
    // next step is 1 and needs level 20; at 18 it needs 200, the last one shown; at 19 it would
    // need 210, so the text is cleared.
    const int nextStep = roleData->minStrengthenIndex + 1;
    const int levelNeeded = (nextStep + 1) * kLevelsPerStep;
    if (levelNeeded > kMaxLevel) {
        strengthenDescText->text.clear();
        return;
    }
    const FormatArg nextRate = EquipCtrl::Instance().GetEquipLevelEffect_10(nextStep);
    strengthenDescText->text = Format(strengthenDesc, levelNeeded, nextRate.ToString("P1"));
}

std::string StrengthenItem::EffectText(EquipPartType part, int level) {
    // The default attack type is enough here, because the amount per level is the same for both.
    // EffectTypeText needs the hero's own type to pick the right name.
    const PartBonus bonus = BonusOf(part);
    if (bonus.type == EquipEffectType::none) return {};
    return GameModel::GetEffectStr(bonus.type, bonus.perLevel * static_cast<float>(level), "P3");
}

std::string StrengthenItem::EffectTypeText(EquipPartType part) const {
    return GameModel::GetEquipEffectTypeStr(BonusOf(part, roleData->GetCurNormalAtkType()).type);
}

StrengthenItem::Attempt StrengthenItem::GetLevelUp() {
    Attempt attempt{.cost = costCoin, .atMaximum = curLevel >= kMaxLevel};
    // At the highest level or without enough coins nothing is spent, and the caller gets `paid` as
    // false with the cost still filled in.
    attempt.paid = !attempt.atMaximum && Player().coin >= costCoin;
    if (!attempt.paid) return attempt;

    GameModel& model = GameModel::Instance();
    model.AddCoin(-costCoin);
    // The draw can be exactly 1, and a chance shown as 100% must hold even then.
    attempt.succeeded = Random::Value() < rateValue || rateValue >= 1;
    // Only a success changes the level, so after a failure the chance and the price still hold.
    // UpdateUI comes last because it reads both the saved level and the role data; through it, the
    // next attempt of a row of ten uses the new price and chance.
    if (attempt.succeeded) {
        ++SavedLevel();
        model.RoleDataUpdate(roleType);
        UpdateUI();
    }
    return attempt;
}

void StrengthenItem::ClickLeveUp() {
    const Attempt attempt = GetLevelUp();
    MyAudioCtrl::Instance()->PlayEffect(kHammerSound);
    if (attempt.atMaximum) return;
    // After a success curLevel is already the new level, because GetLevelUp has refreshed it.
    Upload_growup(attempt.cost, true, 1, attempt.succeeded ? 1 : 0, curLevel);
    const char* outcome = attempt.succeeded ? strengSucc : strengFail;
    GameModel::Instance().ShowAlert(attempt.paid ? outcome : "Not enough");
}

void StrengthenItem::ClickStrengthen_10Btn() {
    // Taken before the loop, which can reach the highest level: from 199 one success ends at 200,
    // and those attempts must still be reported.
    const bool couldRise = curLevel < kMaxLevel;
    int coins = 0;
    int attempts = 0;
    int successes = 0;
    for (; attempts < kAttemptsInARow; ++attempts) {
        const Attempt attempt = GetLevelUp();
        // Leaves before the count goes up, so `attempts` holds only paid ones: with coins for four
        // attempts it ends at 4.
        if (!attempt.paid) break;
        // Added up one by one, since the price can change with each success.
        coins += attempt.cost;
        if (attempt.succeeded) ++successes;
    }
    if (couldRise) Upload_growup(coins, false, attempts, successes, curLevel);
    const bool rose = successes > 0;
    // Three successes in ten attempts show "Strengthen Succeedx3", and none in ten shows
    // "Strengthen Failedx10".
    GameModel::Instance().ShowAlert(Format("{0}x{1}", rose ? strengSucc : strengFail, rose ? successes : attempts));
    MyAudioCtrl::Instance()->PlayEffect(kHammerSound);
}

// The coin balance is read at the call, so it is what remains after the attempts were paid.
void StrengthenItem::Upload_growup(int totalCost, bool isOne, int attempts, int successes, int partLevel) const {
    const PlayerData& player = Player();
    std::string content = Format("curLevel_{0}-{1}|", player.curChallengeBigLevel, player.curChallengeSmallLevel);
    content += Format("role_{0}|partType_{1}|costCoin_{2}|isOne_{3}|", roleType, partType, totalCost, isOne);
    content += Format("levelUpCount_{0}|succCount_{1}|partLevel_{2}|", attempts, successes, partLevel);
    content += Format("coin_{0}|diamond_{1}|", player.coin, player.diamond);
    GameModel::Instance().UploadData("growup", content);
}
