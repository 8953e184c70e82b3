/*
 * Takes a roll of new effects from payment to report. A roll fills the target rows; choosing one
 * of them makes SetCurItemCanClick work out which current rows may receive it, and a chosen
 * current row unlocks the keep button. That button writes the effect into the equipment, and
 * SetData then redraws the tab. clickNewEffect ties these paths together: payment sets it, and
 * keeping, rolling again, changing the equipment or hiding the tab clears it.
 */
#include "screens/hero/anvil/RecastItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/Log.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/widgets/ShowImageStatu.h"
#include "screens/hero/equipment/EquipDisplay.h"
#include "screens/hero/guide/GuideEvents.h"

using namespace ModelAccess;

REGISTER_COMPONENT(RecastItem, BaseComponent, equipName, equipBg, lightImage, equipIcon, equipLevelText, curRecastItems,
                   targetRecastItems, refineBtn, refineCostText, keepNewBtn)

namespace {

using Rows = std::vector<Ref<RecastEffectItem>>;

constexpr const char* kRecastSound = "xilian.mp3";

// Why a paid roll was dropped, for the log.
constexpr std::string_view kOtherEquipment = "换装备";
constexpr std::string_view kRolledAgain = "二次点击";
constexpr std::string_view kLeftTheTab = "切换页面";

// Each row becomes an effect, free room or a closed row. With four rows, two effects and three
// allowed, rows 0 and 1 show effects, row 2 shows room and row 3 is closed. Effects beyond the
// last row are not shown.
void Fill(const Rows& rows, const std::vector<EquipEffect>& effects, int allowedRows) {
    for (int i = 0; i < std::ssize(rows); ++i) {
        const bool hadEffect = i < std::ssize(effects);
        rows[i]->SetData(i, hadEffect, i < allowedRows, hadEffect ? effects[i] : EquipEffect{});
    }
}

void ShowFirst(const Rows& rows, std::size_t count) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->GetNode()->SetActive(i < count);
}

// Also clears the selection.
void OfferFirst(const Rows& rows, std::size_t count) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetCanClick(i < count);
}

void SelectOnly(const Rows& rows, int selected) {
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->SetSelect(i == selected);
}

}  // namespace

void RecastItem::OnCreate() {
    refineBtn->onClick.Add(this, &RecastItem::ClickRefineBtn);
    keepNewBtn->onClick.Add(this, &RecastItem::ClickKeepNewBtn);
    AddEvent<NoviceGuide7OverEvent>(this, &RecastItem::CheckGuideOver);
    Oninit();
    CheckGuideOver();
}

void RecastItem::Oninit() {
    for (const auto& row : curRecastItems) row->SetCallBack({this, &RecastItem::ClickCurItem});
    for (const auto& row : targetRecastItems) row->SetCallBack({this, &RecastItem::ClickTargetItems});
}

void RecastItem::OnHide() {
    DropRoll(kLeftTheTab);
}

// Runs once at creation and again on the guide's event. Setting the same equipment again
// recomputes the price with the new isFree.
void RecastItem::CheckGuideOver() {
    isFree = Local().noviceGuide7 == 0;
    if (curEquipData) SetData(roleType, curEquipData);
}

void RecastItem::SetData(RoleType hero, EquipPtr equip) {
    // Must come before the fields change: the report reads curEquipData and needIntensify, which
    // still belong to the old equipment here.
    DropRoll(kOtherEquipment);
    roleType = hero;
    curEquipData = std::move(equip);
    if (curEquipData) {
        ShowEquip();
    } else {
        ShowNoEquip();
    }
    ShowFirst(targetRecastItems, 0);
    refineCostText->text = std::to_string(needIntensify);
    // ClickRefineBtn reads curEquipData without a check, so the button stays off while there is
    // none.
    refineBtn->SetInteractable(curEquipData != nullptr);
    AllowKeeping(false);
}

void RecastItem::ShowEquip() {
    EquipDisplay::ShowName(*curEquipData, *equipName);
    EquipDisplay::ShowPictures(*curEquipData, *equipBg, *lightImage, *equipIcon);
    equipLevelText->text = GameModel::ShowEquipLevel(*curEquipData);
    ShowFirst(curRecastItems, curRecastItems.size());
    OfferFirst(curRecastItems, 0);
    Fill(curRecastItems, curEffects(), RowCount());
    needIntensify = isFree ? 0 : EquipCtrl::Instance().GetEquipRecastIntensify(*curEquipData);
}

void RecastItem::ShowNoEquip() {
    equipName->text.clear();
    EquipDisplay::ShowEmpty("none", *equipBg, *lightImage, *equipIcon);
    equipLevelText->text.clear();
    ShowFirst(curRecastItems, 0);
    needIntensify = 0;
}

int RecastItem::RowCount() const {
    return EquipCtrl::Instance().GetEquipExtraEffectsCount(curEquipData->equipRarity);
}

void RecastItem::ClickRefineBtn() {
    if (Player().intensify < needIntensify) {
        GameModel::Instance().ShowAlert("Not enough");
        MyAudioCtrl::Instance()->PlayEffect("qtbugou.mp3");
        return;
    }
    // The earlier roll is reported before the flag is set again and before the new price is taken,
    // so the balance in that report does not reflect the new payment.
    DropRoll(kRolledAgain);
    clickNewEffect = true;
    GameModel::Instance().AddIntensify(-needIntensify);
    ShowRoll(EquipCtrl::Instance().GetRecastEquipConfig(curEquipData->spriteName, curEquipData->equipRarity));
}

// Takes no stones and leaves clickNewEffect as it is, so dropping this roll alone sends no report.
void RecastItem::ClickFirstRefineBtn() {
    if (!curEquipData) return;
    ShowRoll(EquipCtrl::Instance().GetFirstRecastEquipConfig(curEquipData->spriteName, curEquipData->equipRarity));
}

void RecastItem::ShowRoll(std::vector<EquipEffect> effects) {
    MyAudioCtrl::Instance()->PlayEffect(kRecastSound);
    targetEffects = std::move(effects);
    ShowFirst(targetRecastItems, targetEffects.size());
    OfferFirst(targetRecastItems, targetEffects.size());
    Fill(targetRecastItems, targetEffects, RowCount());
    // Clears the choice on both sides. Otherwise targetIndex could still belong to the previous
    // roll while the keep button was on.
    ClickTargetItems(kNoRow);
}

void RecastItem::ClickTargetItems(int row) {
    targetIndex = row;
    SelectOnly(targetRecastItems, row);
    SetCurItemCanClick(row);
}

// For a chosen effect, RowFor either names one row, which alone is offered and is selected at
// once, or returns kNoRow, and then the rows up to RowCount are offered for the player to pick
// from. With nothing chosen, no row is offered. ClickCurItem comes last because SetCanClick clears
// selections.
void RecastItem::SetCurItemCanClick(int targetRow) {
    const bool chosen = targetRow != kNoRow;
    const int row = chosen ? RowFor(targetEffects.at(targetRow).equipEffectType) : kNoRow;
    OfferFirst(curRecastItems, chosen && row == kNoRow ? RowCount() : 0);
    if (row != kNoRow) curRecastItems.at(row)->SetCanClick(true);
    ClickCurItem(row);
}

// The row that has this type already, or else the first free one; kNoRow when the player must give one up.
int RecastItem::RowFor(EquipEffectType type) const {
    const int held = static_cast<int>(curEffects().size());
    // Searches back from the last held effect, so if a type is held twice the later row wins. With
    // two effects held and room for three, a new type gets row 2; with three held it gets kNoRow.
    for (int row = held - 1; row >= 0; --row) {
        if (curEffects()[row].equipEffectType == type) return row;
    }
    return held < RowCount() ? held : kNoRow;
}

void RecastItem::ClickCurItem(int row) {
    curIndex = row;
    SelectOnly(curRecastItems, row);
    AllowKeeping(row != kNoRow);
}

// The button's interactable flag also serves as state: ClickKeepNewBtn and GetFirstNeedEffectIndex
// read it to learn whether a receiving row is chosen.
void RecastItem::AllowKeeping(bool allowed) {
    keepNewBtn->SetInteractable(allowed);
    keepNewBtn->GetNode()->Child(0)->Get<ShowImageStatu>()->UpdateStatu(allowed);
}

int RecastItem::GetFirstNeedEffectIndex() const {
    if (keepNewBtn->interactable) return kNoRow;
    // While the keep button is off, a clickable row means that an effect is chosen but its
    // receiver is not.
    for (const auto& row : curRecastItems) {
        if (row->GetCanCanClick()) return row->index;
    }
    return kNoRow;
}

void RecastItem::ClickKeepNewBtn() {
    // The guide presses it even when its roll was empty.
    if (!keepNewBtn->interactable) return;
    MyAudioCtrl::Instance()->PlayEffect(kRecastSound);
    const EquipEffect& kept = targetEffects.at(targetIndex);
    // A row below the number of held effects is overwritten. The free row that RowFor returns
    // equals that number, so the effect is appended there: with two held, row 1 is replaced and
    // row 2 is added.
    if (curIndex < std::ssize(curEffects())) {
        curEffects().at(curIndex) = kept;
    } else {
        curEffects().push_back(kept);
    }
    GameModel::Instance().UpdateRoleEquip(roleType);
    // Cleared before SetData, whose DropRoll would otherwise report this kept roll as dropped.
    clickNewEffect = false;
    SetData(roleType, curEquipData);
    ReportRoll(true);
}

void RecastItem::DropRoll(std::string_view reason) {
    // With the flag cleared by the first call, a second one does nothing, as when the hiding
    // follows the quit.
    if (!clickNewEffect) return;
    clickNewEffect = false;
    Log::Info(reason);
    ReportRoll(false);
}

void RecastItem::ReportRoll(bool kept) const {
    const EquipData& equip = *curEquipData;
    Upload_xilian(equip.spriteName, equip.useLevel, equip.equipRarity, equip.equipPartType, needIntensify, kept);
}

// Joins key_value pairs that each end in a bar. The balances are read at the moment of the call,
// so reporting before or after a payment changes what is sent.
void RecastItem::Upload_xilian(std::string_view key, int useLevel, EquipRarity rarity, EquipPartType part, int cost,
                               bool useNew) {
    const PlayerData& player = Player();
    std::string content = Format("curLevel_{0}-{1}|", player.curChallengeBigLevel, player.curChallengeSmallLevel);
    content += Format("equipName_{0}|equipLevel_{1}|", key, useLevel);
    content += Format("equipRarity_{0}|equipPartType_{1}|", rarity, part);
    content += Format("costIntensify_{0}|useNew_{1}|", cost, useNew);
    content += Format("intensify_{0}|coin_{1}|diamond_{2}|", player.intensify, player.coin, player.diamond);
    GameModel::Instance().UploadData("xilian", content);
}
