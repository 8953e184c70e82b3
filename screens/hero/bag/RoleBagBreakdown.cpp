/*
 * Runs the bag's breakdown mode, in which the player ticks equipment or gems and trades them for
 * currency. SetBreakdownMode sets inDecompostion and has ShowDecompostion bring the buttons, slots
 * and totals into line with it. The ticks live in the slots' isSelect and not in RoleBag, so the
 * preview and the payout both read them from there. Confirming takes the entries out of the model
 * and pays for them, then leaves the mode, and last refills the grid.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/bag/BagEquipItem.h"
#include "screens/hero/bag/BagGemItem.h"
#include "screens/hero/bag/RoleBag.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/hero/guide/NoviceGuideCtrl.h"

using ModelAccess::Local;
using ModelAccess::Post;

namespace {

constexpr int kTotalChild = 2;

// Adds up what each equipment pays by its strengthening level and rarity. The preview and the
// payout both use it, so the same list gives the same amounts in both. An empty list gives the
// untouched total.
EquipCtrl::EquipRefund RefundOf(const std::vector<EquipPtr>& equips) {
    EquipCtrl::EquipRefund total;
    for (const EquipPtr& equip : equips) {
        const auto refund = EquipCtrl::Instance().RecycleEqupip(equip->equipStrengthLevel, equip->equipRarity);
        total.intensify += refund.intensify;
        total.diamond += refund.diamond;
    }
    return total;
}

void ShowTotal(const Node& counter, int total) {
    counter.Child(kTotalChild)->Get<Label>()->text = std::to_string(total);
}

}  // namespace

void RoleBag::NeedDecompostion() {
    decompostionTipImage->SetActive(Local().noviceGuide5 == 1 && Local().noviceGuide9_2 == 0);
}

void RoleBag::ClickDecompostionBtn() {
    SetBreakdownMode(true);
    if (Local().noviceGuide9_2 != 0) return;
    // While noviceGuide5 is not 1, the step is marked as over at once and its guide is not shown.
    // Otherwise the flag stays 0 here, so the next click asks for the guide again unless something
    // else has set it by then.
    if (Local().noviceGuide5 != 1) {
        Local().noviceGuide9_2 = 1;
        Post(NoviceGuide9_2OverEvent{});
    } else if (const auto guide = NoviceGuideCtrl::Find()) {
        guide->ShowGuide9_2();
    }
}

void RoleBag::ClickAutoDecompostionBtn() {
    if (Local().noviceGuide12 == 0) {
        Local().noviceGuide12 = 1;
        Post(NoviceGuide12OverEvent{});
    }
    SetBreakdownMode(true);
    GI::UIMgr().Create("Prefabs/Panel/EquipmentBreakdownPanel", {}, PanelMaskMode::ClickDisappear);
}

void RoleBag::IsFalseDecompostion() {
    SetBreakdownMode(false);
}

void RoleBag::CancelDecompostion() {
    // Outside the mode nothing needs undoing, so the call leaves the page as it is instead of
    // redrawing it.
    if (inDecompostion) SetBreakdownMode(false);
}

void RoleBag::SetBreakdownMode(bool on) {
    inDecompostion = on;
    ShowDecompostion();
}

void RoleBag::ShowDecompostion() {
    for (const auto& node : {decompostionMaskImage, intensifyDecompostion, diamondDecompostion}) {
        node->SetActive(inDecompostion);
    }
    for (const auto& button : {decompostionTrueBtn, decompostionFalseBtn, decompostionAllBtn}) {
        button->GetNode()->SetActive(inDecompostion);
    }
    for (const auto& button : {sortBtn, decompostionBtn, equipBtn}) button->GetNode()->SetActive(!inDecompostion);
    // Needs the new inDecompostion, because the button for automatic breakdown hides during the
    // mode.
    UpdateBagType();
    // Only the slots of the open tab enter the mode. With the mode off, both loops pass false,
    // whichever tab is open.
    for (const auto& slot : bagItems) slot->SetDecompostion(inDecompostion && OnEquipTab());
    for (const auto& slot : gemItems) slot->SetDecompostion(inDecompostion && !OnEquipTab());
    // Comes after the slots have been told of the mode, because the totals and the tick are worked
    // out from their isSelect.
    UpdateDecompostion();
}

std::vector<EquipPtr> RoleBag::SelectedEquips() const {
    std::vector<EquipPtr> selected;
    for (const auto& slot : bagItems) {
        if (slot->isSelect) selected.push_back(slot->equipData);
    }
    return selected;
}

void RoleBag::UpdateDecompostion() {
    const auto refund = RefundOf(SelectedEquips());
    ShowTotal(*intensifyDecompostion, refund.intensify);
    ShowTotal(*diamondDecompostion, refund.diamond);
    UpdateDecompostionAllBtnStatu();
}

bool RoleBag::GetDecompostionAllStatu() const {
    // Looks only at slots that have an entry: with 40 slots and 12 pieces of equipment, the first
    // 12 decide. For an empty bag the range is empty, and all_of answers true.
    const auto filled = std::min(std::ssize(bagItems), std::ssize(GameModel::Instance().playerBagEquips()));
    return std::all_of(bagItems.begin(), bagItems.begin() + filled, [](const auto& slot) { return slot->isSelect; });
}

void RoleBag::ClickDecompostionAllBtn() {
    SelectAllEquipDecompostionAll(!GetDecompostionAllStatu());
    UpdateDecompostionAllBtnStatu();
}

void RoleBag::SelectAllEquipDecompostionAll(bool select) {
    for (const auto& slot : bagItems) slot->SetSelectStatu(select);
}

void RoleBag::UpdateDecompostionAllBtnStatu() {
    decompostionAllBtn->GetNode()->Child(0)->SetActive(GetDecompostionAllStatu());
}

void RoleBag::IsTureDecompostion() {
    // The selection has to be used up before SetBreakdownMode hands the slots their new state.
    // Equipment picks its sound by whether anything was broken down; the gem branch plays none
    // here.
    if (!OnEquipTab()) {
        BreakDownGems();
    } else {
        MyAudioCtrl::Instance()->PlayEffect(BreakDownEquips() ? "qtfenjie.mp3" : "qtdianji.mp3");
    }
    SetBreakdownMode(false);
    ShowAllItem();
}

bool RoleBag::BreakDownEquips() {
    GameModel& model = GameModel::Instance();
    std::vector<EquipPtr> broken;
    for (const EquipPtr& equip : SelectedEquips()) {
        // What is no longer in the bag is skipped, so it is neither logged nor paid for.
        // SelectedEquips returned a list of its own, so erasing from the bag does not disturb this
        // loop.
        if (std::erase(model.playerBagEquips(), equip) == 0) continue;
        model.ShowLogText(MyLogType::recycleEquip, equip);
        broken.push_back(equip);
    }
    if (broken.empty()) return false;
    const auto refund = RefundOf(broken);
    model.AddDiamond(refund.diamond);
    model.AddIntensify(refund.intensify);
    Post(BagHadCountEvent{});
    return true;
}

void RoleBag::BreakDownGems() {
    GameModel& model = GameModel::Instance();
    std::vector<GemData> broken;
    std::vector<GemData> kept;
    for (std::size_t i = 0; i < model.playerGems().size(); ++i) {
        // Slot i stands for gem i, and gems beyond the last slot are kept. With three gems and
        // only slot 1 ticked, broken gets the second, and kept gets the first and third in their
        // old order.
        const bool selected = i < gemItems.size() && gemItems[i]->isSelect;
        (selected ? broken : kept).push_back(model.playerGems()[i]);
    }
    model.playerGems() = std::move(kept);
    for (const GemData& gem : broken) {
        model.ShowLogText(MyLogType::recycleGem, gem);
        // An entry is a stack and goes as a whole, so hadCount enters into the refund.
        const auto refund = EquipCtrl::Instance().RecycleGem(gem.gemType, gem.gemLevel, gem.hadCount);
        model.AddCoin(refund.coin);
        model.AddDiamond(refund.diamond);
    }
}
