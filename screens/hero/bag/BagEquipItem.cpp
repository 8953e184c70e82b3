/*
 * Draws one bag slot from the player's bag capacity and the equipment handed to it, and decides
 * what a tap on it leads to. SetData stores the index first, because the lock, the highlight and
 * the details depend on it, and then redraws through ShowUI. A tap on a filled slot reports the
 * index to the page, then offers the piece to the artifact, toggles the breakdown tick or opens
 * the details, depending on the mode flags. Changes of capacity and of the breakdown rule arrive
 * as events.
 */
#include "screens/hero/bag/BagEquipItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "screens/hero/bag/BagItemScoreTween.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(BagEquipItem, BaseComponent, clickBtn, equipBg, lightImage, equipIcon, useLevelText,
                   selectDecompostionImage, affirmDecompostionImage, selectBgImage, maskImage, unlockImage, scoreTween,
                   normalColor, levelEnoughColor)

namespace {

// The lock swells and shrinks once, then bursts.
constexpr float kSwellScale = 1.2f;
// The time of one way only: the yoyo's two loops take 0.2 s, and with the 0.2 s burst the lock is
// gone after 0.4 s.
constexpr float kSwellSeconds = 0.1f;
constexpr float kBurstScale = 1.5f;
constexpr float kBurstSeconds = 0.2f;

// Null when the hero wears nothing on that part.
const EquipPtr& WornBy(RoleType hero, EquipPartType part) {
    return GameModel::Instance().GetRoleData(hero)->curUseEquips().at(part);
}

}  // namespace

void BagEquipItem::OnCreate() {
    clickBtn->onClick.Add(this, &BagEquipItem::ClickClickBtn);
    AddEvent<BagHadCountEvent>(this, &BagEquipItem::UpdateUnlock);
    AddEvent<SelectBreakTypeEvent>(this, &BagEquipItem::CheckNeedBreak);
}

void BagEquipItem::SetData(int slot, EquipPtr equip, RoleType hero) {
    index = slot;
    // Slots open from the front: with a capacity of 20, index 19 is open and index 20 is locked.
    // The flag is set directly and not through UpdateUnlock, so filling a slot never plays the
    // breaking lock.
    isUnlock = index < GameModel::Instance().GetMaxBagCount();
    ShowLock();
    equipData = std::move(equip);
    roleType = hero;
    ShowUI();
}

void BagEquipItem::ShowUI() {
    for (Node* part : {equipBg->GetNode(), lightImage->GetNode(), equipIcon->GetNode(), useLevelText->GetNode()}) {
        part->SetActive(HadEquip());
    }
    selectDecompostionImage->SetActive(HadEquip() && isInDecompostion);
    // Must be settled before CheckEquipScore, which relies on it being false for an empty slot:
    // OutscoresWorn reads equipData without a check.
    canEquip = equipData && GameModel::Instance().CanEquip(*equipData, roleType);
    CheckEquipScore();
    if (!equipData) {
        // ShowUI only ever takes the highlight away; ShowCurSelect is what turns it on.
        selectBgImage->SetActive(false);
        return;
    }
    EquipDisplay::ShowPictures(*equipData, *equipBg, *lightImage, *equipIcon);
    useLevelText->text = GameModel::ShowEquipLevel(*equipData);
    useLevelText->color = canEquip ? normalColor : levelEnoughColor;
}

void BagEquipItem::ShowCurSelect(int highlighted) {
    selectBgImage->SetActive(HadEquip() && index == highlighted);
}

void BagEquipItem::CheckEquipScore() {
    scoreTween->GetNode()->SetActive(canEquip && OutscoresWorn(roleType));
}

bool BagEquipItem::CheckEquipBetter(RoleType hero) const {
    return equipData && GameModel::Instance().CanEquip(*equipData, hero) && OutscoresWorn(hero);
}

bool BagEquipItem::OutscoresWorn(RoleType hero) const {
    const EquipPtr& worn = WornBy(hero, equipData->equipPartType);
    // A bare part counts as 0, so a wearable piece with a positive score beats it. An equal score
    // does not count as better.
    return EquipDisplay::ScoreFor(hero, *equipData) > (worn ? EquipDisplay::ScoreFor(hero, *worn) : 0);
}

void BagEquipItem::UpdateUnlock() {
    // The exchange stores the new state and yields the old one, so only slots that have just
    // opened play the animation. When the capacity goes from 20 to 25, index 22 breaks its lock,
    // while 10 was open already and 30 stays locked.
    const bool wasUnlocked = std::exchange(isUnlock, index < GameModel::Instance().GetMaxBagCount());
    if (isUnlock && !wasUnlocked) {
        BreakLock();
        // A bought row may lie outside the grid's window, where its opening would go unseen.
        if (const auto list = GetNode()->FindInParents<ScrollView>()) list->Reveal(*GetNode());
    }
    ShowLock();
}

void BagEquipItem::ShowLock() {
    // While the lock is bursting, the sequence decides when it disappears. Without this check the
    // ShowLock call that ends UpdateUnlock would hide it before the first frame of the animation.
    if (!unlockSequence.Active()) unlockImage->SetActive(!isUnlock);
}

void BagEquipItem::BreakLock() {
    unlockSequence = Tweens::NewSequence(this);
    // The fade is joined to the burst, so both run together after the swell, and the lock is
    // hidden once they end.
    unlockSequence
        .Append(
            Tweens::Scale(unlockImage, kSwellScale, kSwellSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo))
        .Append(Tweens::Scale(unlockImage, kBurstScale, kBurstSeconds).SetEase(Ease::Linear))
        .Join(Tweens::FadeGroup(unlockImage->Get<CanvasGroup>(), 0, kBurstSeconds))
        .OnComplete(this, [this] { unlockImage->SetActive(false); });
}

void BagEquipItem::ClickClickBtn() {
    if (!isUnlock) {
        // A locked slot returns before the index is reported, so the page's selection stays as it
        // was.
        GI::UIMgr().Create("Prefabs/Panel/GetBagCountPanel", {}, PanelMaskMode::ClickDisappear);
        return;
    }
    if (!equipData) return;
    selectIndexCallBack(index);
    // Artifact mode goes before breakdown mode when both flags are set.
    if (isArtifact) {
        OfferToArtifact();
    } else if (isInDecompostion) {
        SetSelectStatu(!isSelect);
    } else {
        OpenDetails();
    }
}

void BagEquipItem::OfferToArtifact() {
    if (equipData->equipRarity < EquipRarity::legendary) return;
    // The handler keeps its own pointer to the piece, so what is added is the piece the details
    // show, even if the slot is refilled meanwhile.
    EquipDisplay::OpenDetails({.roleType = roleType,
                               .isArtifact_Add = true,
                               .clickCallBack = {this, [this, equip = equipData] { addArtifactCallBack(equip); }},
                               .equipData = equipData});
}

void BagEquipItem::OpenDetails() const {
    const EquipPartType part = equipData->equipPartType;
    EquipDisplay::OpenDetails({.roleType = roleType,
                               .isEuqip = WornBy(roleType, part) != nullptr,
                               .equipPartType = part,
                               .isBag = true,
                               .bagIndex = index});
}

void BagEquipItem::SetDecompostion(bool on) {
    isInDecompostion = on;
    // No callback is sent from here, so whoever switches the mode has to refresh what depends on
    // the selection.
    isSelect = false;
    selectDecompostionImage->SetActive(on && HadEquip());
    affirmDecompostionImage->SetActive(false);
}

void BagEquipItem::SetSelectStatu(bool select) {
    // Outside breakdown mode nothing can be ticked, so CheckNeedBreak may run on every event
    // without looking at the mode.
    if (!equipData || !isInDecompostion) return;
    isSelect = select;
    affirmDecompostionImage->SetActive(select);
    decompostionCallBack();
}

void BagEquipItem::CheckNeedBreak() {
    // Overrides ticks made by hand: a piece outside the rule loses its tick.
    if (equipData) SetSelectStatu(GameModel::Instance().NeedBreakdowneEquip(*equipData));
}
