/*
 * Fills the bag's two grids from the model and handles the tabs, sorting and selection. Opening a
 * tab and sorting both end in ShowAllItem, which shows one grid, hides the other and refills the
 * visible one. Each slot is given its index and either an entry or nothing, so slots past the end
 * of the list are cleared. The marks on the hero buttons are worked out from the filled equipment
 * slots, so they are refreshed after those.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "game/widgets/ShowImageStatu.h"
#include "screens/hero/bag/BagEquipItem.h"
#include "screens/hero/bag/BagGemItem.h"
#include "screens/hero/bag/BagOrder.h"
#include "screens/hero/bag/RoleBag.h"
#include "screens/hero/roster/RoleBtnParent.h"

using ModelAccess::Local;

namespace {

// A new player is invited to sort once he has more than this.
constexpr std::size_t kFewEquips = 5;

}  // namespace

void RoleBag::OpenTab(ItemType tab) {
    // Changing tabs ends a breakdown, whereas tapping the open tab just redraws it and keeps the
    // mode.
    if (tab != showBagType) SetBreakdownMode(false);
    showBagType = tab;
    UpdateBagType();
    ShowAllItem();
}

void RoleBag::UpdateBagType() {
    equipBtn->GetNode()->Get<ShowImageStatu>()->UpdateStatu(OnEquipTab());
    gemBtn->GetNode()->Get<ShowImageStatu>()->UpdateStatu(!OnEquipTab());
    autoDecompostionBtn->GetNode()->SetActive(OnEquipTab() && !inDecompostion);
}

void RoleBag::ShowAllItem() {
    // Each grid scrolls in a window of its own, which would catch the other's taps.
    equipParent->Parent()->SetActive(OnEquipTab());
    gemParent->Parent()->SetActive(!OnEquipTab());
    if (OnEquipTab()) {
        ShowEquips();
    } else {
        ShowGems();
    }
    UpdateDecompostionAllBtnStatu();
}

void RoleBag::ShowEquips() {
    const std::vector<EquipPtr>& bag = GameModel::Instance().playerBagEquips();
    sortTipImage->SetActive(Local().noviceGuide9_1 == 0 && bag.size() > kFewEquips);
    bool entryLeft = false;
    for (int i = 0; i < std::ssize(bagItems); ++i) {
        const EquipPtr equip = i < std::ssize(bag) ? bag[i] : nullptr;
        // Has to compare before SetData overwrites the slot. If slots show A, B, C and B leaves
        // the bag, slot 1 now gets C and the flag is set. An entry added at the end lands in an
        // empty slot and does not set it.
        entryLeft = entryLeft || (bagItems[i]->HadEquip() && bagItems[i]->equipData != equip);
        bagItems[i]->SetData(i, equip, roleType);
    }
    // The entries have moved up, so the ticks would now be on equipment that the player never chose.
    if (entryLeft && inDecompostion) ShowDecompostion();
    CheckRoleBatterEquip();
}

void RoleBag::ShowGems() {
    const std::vector<GemData>& gems = GameModel::Instance().playerGems();
    noGemsText->SetActive(gems.empty());
    for (int i = 0; i < std::ssize(gemItems); ++i) {
        gemItems[i]->SetData(i, i < std::ssize(gems) ? std::optional(gems[i]) : std::nullopt);
    }
}

void RoleBag::ClickSortBtn() {
    GameModel& model = GameModel::Instance();
    if (Local().noviceGuide9_1 == 0) {
        Local().noviceGuide9_1 = 1;
        sortTipImage->SetActive(false);
        model.NormalUpload("new16");
    }
    // Equipment is sorted for the hero on show, by his attack type and by what he can wear, so the
    // type is fetched anew before each sort.
    curRoleDamageType = model.GetRoleData(roleType)->GetCurNormalAtkType();
    if (OnEquipTab()) {
        BagOrder::SortEquips(model.playerBagEquips(), curRoleDamageType,
                             [&](const EquipData& equip) { return model.CanEquip(equip, roleType); });
    } else {
        BagOrder::SortGems(model.playerGems());
    }
    ShowAllItem();
}

void RoleBag::SelectEquip(int index) {
    if (!OnEquipTab()) {
        gemIndex = index;
        return;
    }
    equipIndex = index;
    // Every slot is told the index, so that the one chosen before can drop its mark.
    for (const auto& slot : bagItems) slot->ShowCurSelect(equipIndex);
}

void RoleBag::CheckRoleBatterEquip() {
    for (const RoleType hero : kRoleTypes) roleBtnParent->RoleHadBatterEquip(hero, GetBatterEquip(hero));
}

bool RoleBag::GetBatterEquip(RoleType hero) const {
    // Asks the slots and not the model, so the answer is as fresh as the last ShowEquips.
    return std::ranges::any_of(bagItems, [hero](const auto& slot) { return slot->CheckEquipBetter(hero); });
}
