/*
 * Turns placed equipment into experience for a hero's artifact. UpdateUI is the hub: it reads the
 * hero's saved level and experience, adds what the placed items are worth, works out the resulting
 * level and redraws the panel with that preview. Adding an item or taking one back changes the
 * list and calls UpdateUI again. Smelting empties the list, saves the previewed result and starts
 * the bar's animation, which the UpdateUI that follows leaves running.
 */
#include "screens/hero/artifacts/ArtifactCtrl.h"

#include <algorithm>
#include <array>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "screens/hero/artifacts/ArtifactEquipItem.h"
#include "screens/hero/equipment/EquipDisplay.h"

using ModelAccess::Player;

REGISTER_COMPONENT(ArtifactCtrl, Component, iconImage, nameText, levelText, curValueImage, addValueImage, valueText,
                   effectParent, artifactEquipItems, addBtn, smeltBtn, closeBtn, artifactSprites1, artifactSprites2,
                   artifactSprites3, artifactSprites4, artifactSprites5)

namespace {

// By RoleType.
constexpr std::array titleText{"Clay tablet of Ares", "Scroll of the Oracle", "Quiver of Artemis",
                               "Merlin's spell scroll", "Blood of Pandora"};
// The levels that each icon lasts, and the icons of one hero.
constexpr int nextLevelImage = 4;
constexpr int alllSprite = 6;
// Seconds for one sweep of the bar.
constexpr float moveTime = 0.5f;

}  // namespace

void ArtifactCtrl::OnCreate() {
    addBtn->onClick.Add(this, &ArtifactCtrl::ClcikAddBtn);
    smeltBtn->onClick.Add(this, &ArtifactCtrl::ClickSmeltBtn);
    closeBtn->onClick.Add(this, &ArtifactCtrl::HideArtifact);
    Oninit();
}

void ArtifactCtrl::Oninit() {
    for (const auto& place : artifactEquipItems) place->SetCallBack({this, &ArtifactCtrl::ClickEquipItem});
}

void ArtifactCtrl::HideArtifact() {
    hideCallBack();
    GetNode()->SetActive(false);
}

void ArtifactCtrl::SetType(RoleType hero) {
    roleType = hero;
    UpdateUI(false);
}

void ArtifactCtrl::UpdateUI(bool isTween) {
    curLevel = Player().roleArtifactLevel.at(ToIndex(roleType));
    curExp = Player().roleArtifactexp.at(ToIndex(roleType));
    hadExp = GetArtifactEquipsExp();
    // ClickSmeltBtn later saves this preview as it stands. A change to the placed items must
    // therefore be followed by UpdateUI, or smelting would store an outdated result.
    const Progress next = GetMoreExpResultLevel(curLevel, curExp + hadExp);
    nextLevel = next.level;
    nextExp = next.exp;

    nameText->text = titleText.at(ToIndex(roleType));
    ShowBonuses();
    ShowExperience(isTween);
    UpdateEquips();
    UpdateArtifactIcon(curLevel);
}

void ArtifactCtrl::ShowBonuses() {
    const bool rises = nextLevel > curLevel;
    levelText->text = Format(rises ? "Lv.{0}<color=#2CFF1F>(+{1})</color>" : "Lv.{0}", curLevel, nextLevel - curLevel);
    // Each child of effectParent is one line and must hold a Label. When no level is gained, the
    // shorter format leaves the gain out.
    for (int line = 0; line < effectParent->ChildCount(); ++line) {
        const EquipEffectType type = GetArtifactEffect(line);
        const int now = EquipCtrl::Instance().GetArtifactEffect(roleType, curLevel, type);
        const int gain = EquipCtrl::Instance().GetArtifactEffect(roleType, nextLevel, type) - now;
        effectParent->Child(line)->Get<Label>()->text =
            Format(rises ? "{0}:{1}<color=#2CFF1F>(+{2})</color>" : "{0}:{1}", GameModel::GetEquipEffectTypeStr(type),
                   now, gain);
    }
}

EquipEffectType ArtifactCtrl::GetArtifactEffect(int line) const {
    const bool physical = GameModel::Instance().GetRoleData(roleType)->damageType() == DamageType::physical;
    const std::array types{physical ? EquipEffectType::PhysicalAttack : EquipEffectType::SpellAttack,
                           EquipEffectType::Hp, EquipEffectType::HPRevert};
    // Lines past the third get type none.
    return line < std::ssize(types) ? types.at(line) : EquipEffectType::none;
}

void ArtifactCtrl::ShowExperience(bool isTween) {
    const bool gains = hadExp > 0;
    valueText->text = gains ? Format("{0}<color=#2CFF1F>(+{1})</color>/{2}", curExp, hadExp, NeededExp())
                            : Format("{0}/{1}", curExp, NeededExp());
    // Measured against the current level's need and not capped here: 80 held and 50 placed, with
    // 100 needed, give 1.3.
    addValueImage->fillAmount = gains ? BarShare(curExp + hadExp) : 0;
    // After smelting, the bar belongs to the tween that ClickSmeltBtn has started; going on would
    // kill it and jump to the end.
    if (isTween) return;
    // It may still be on its way to another hero's experience.
    fillAmountTween.Kill();
    curValueImage->fillAmount = BarShare(curExp);
}

int ArtifactCtrl::NeededExp() const {
    return EquipCtrl::Instance().GetArtifactNeedExp(curLevel);
}

float ArtifactCtrl::BarShare(int exp) const {
    return static_cast<float>(exp) / static_cast<float>(NeededExp());
}

void ArtifactCtrl::UpdateEquips() {
    // Every place is set each time, with null past the last item, so none keeps an item that has
    // moved up or gone.
    for (std::size_t i = 0; i < artifactEquipItems.size(); ++i) {
        artifactEquipItems[i]->SetData(i < curEquips().size() ? curEquips()[i] : nullptr);
    }
}

void ArtifactCtrl::UpdateArtifactIcon(int level) {
    const std::array sets{&artifactSprites1, &artifactSprites2, &artifactSprites3, &artifactSprites4,
                          &artifactSprites5};
    // Levels 0 to 3 use icon 0, levels 4 to 7 icon 1, and from level 20 on the cap keeps icon 5.
    // `sets` must follow the order of RoleType.
    iconImage->sprite = sets.at(ToIndex(roleType))->at(std::min(level / nextLevelImage, alllSprite - 1));
    iconImage->SetNativeSize();
}

// The placed items are not kept per hero: after SetType the same items are counted towards the
// other hero's level.
std::vector<EquipPtr>& ArtifactCtrl::curEquips() {
    return GameModel::Instance().artifactEquips();
}

bool ArtifactCtrl::CheckIsNotFull() {
    return std::ssize(curEquips()) < maxItems;
}

int ArtifactCtrl::GetArtifactEquipsExp() {
    int exp = 0;
    for (const EquipPtr& equip : curEquips()) {
        exp += EquipCtrl::Instance().GetArtifactEquip(equip->equipStrengthLevel, equip->equipRarity);
    }
    return exp;
}

ArtifactCtrl::Progress ArtifactCtrl::GetMoreExpResultLevel(int level, int exp) {
    const EquipCtrl& tables = EquipCtrl::Instance();
    // Pays for one level at a time and returns what is left over. If the next needs are 100, 150
    // and 200, then 270 experience gives two levels and leaves 20. Exactly the needed amount also
    // rises, leaving 0. The loop ends only at a level that needs more than what is left, so the
    // table must have one.
    for (; exp >= tables.GetArtifactNeedExp(level); ++level) exp -= tables.GetArtifactNeedExp(level);
    return {level, exp};
}

// Does not ask CheckIsNotFull, so the caller must know that a place is free.
void ArtifactCtrl::AddEquip(EquipPtr equip) {
    curEquips().push_back(std::move(equip));
    UpdateUI(false);
}

void ArtifactCtrl::ClcikAddBtn() {
    GetPlayerBagEquip();
    UpdateUI(false);
}

void ArtifactCtrl::GetPlayerBagEquip() {
    if (!CheckIsNotFull()) return;
    GameModel& model = GameModel::Instance();
    const int freePlaces = maxItems - static_cast<int>(curEquips().size());
    std::ranges::copy(model.GetArtifactEquip(freePlaces), std::back_inserter(curEquips()));
    UpdateUI(false);
    model.UpdateRoleData();
}

void ArtifactCtrl::ClickEquipItem(const EquipPtr& equip) {
    // The callback holds its own copy of the pointer, so it still names the item after the list
    // has changed.
    EquipDisplay::OpenDetails({.roleType = roleType,
                               .isArtifact_Remove = true,
                               .clickCallBack = {this, [this, equip] { TakeBack(equip); }},
                               .equipData = equip});
}

void ArtifactCtrl::TakeBack(const EquipPtr& equip) {
    GameModel& model = GameModel::Instance();
    // Room is checked before anything moves, so an item is not taken out with nowhere to go.
    if (!model.CheckPlayerBagIsNotFull()) {
        model.ShowAlert("Lack of backpack space!");
        return;
    }
    // Finds nothing if the item has already left the list, for instance by smelting. Stopping here
    // keeps it from being put in the bag all the same.
    if (std::erase(curEquips(), equip) == 0) return;
    UpdateUI(false);
    model.playerBagEquips().push_back(equip);
    model.UpdateRoleData();
}

void ArtifactCtrl::ClickSmeltBtn() {
    if (hadExp > 0) {
        // Compared before curLevel takes the new value, after which the two would be equal.
        const bool levelRose = nextLevel > curLevel;
        curEquips().clear();
        // The new level and experience are set before AnimateBar, which measures the bar against
        // the need of the new curLevel.
        curLevel = Player().roleArtifactLevel.at(ToIndex(roleType)) = nextLevel;
        curExp = Player().roleArtifactexp.at(ToIndex(roleType)) = nextExp;
        AnimateBar(levelRose);
        GameModel::Instance().UpdateRoleEquip(roleType);
    }
    UpdateUI(true);
}

// One full sweep stands for the whole rise, be it one level or several: the bar fills to 1, drops
// to 0 and grows to the new share, in two sweeps of 0.5 seconds. Without a rise it moves straight
// to the new share in one sweep. An earlier animation is killed first, so that two do not drive
// the same bar.
void ArtifactCtrl::AnimateBar(bool levelRose) {
    fillAmountTween.Kill();
    fillAmountTween = Tweens::NewSequence(this);
    if (levelRose) {
        fillAmountTween.Append(Tweens::FillAmount(curValueImage, 1, moveTime));
        fillAmountTween.AppendCallback({this, [this] { curValueImage->fillAmount = 0; }});
    }
    fillAmountTween.Append(Tweens::FillAmount(curValueImage, BarShare(curExp), moveTime));
}
