/*
 * Draws a row per hero with that hero's part of the total damage and healing. Everything is
 * computed anew from GameModel on creation and on each RoleDamageEvent, with the totals first,
 * because no bar can be filled before the sum over all heroes is known.
 */
#include "screens/main/settings/StatisticsPanel.h"

#include <cstdint>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(StatisticsPanel, UIPanelComponent, closeBtn, itemParent)

namespace {

// Positions among a row's children, so they must follow the template's order. The bars come out as
// 3 and 4.
enum RowChild { kPortrait, kName = 2, kDamageBar, kHealingBar };
enum BarChild { kFill, kAmount };

void ShowShare(const Node& bar, int amount, std::int64_t total) {
    // A total of zero leaves the bar empty instead of dividing by it. An amount of 30 out of 120
    // fills a quarter.
    bar.Child(kFill)->Get<Image>()->fillAmount = total > 0 ? static_cast<float>(amount) / static_cast<float>(total) : 0;
    bar.Child(kAmount)->Get<Label>()->text = std::to_string(amount);
}

}  // namespace

void StatisticsPanel::OnCreate() {
    closeBtn->onClick.Add(this, &StatisticsPanel::ClickCloseBtn);
    AddEvent<RoleDamageEvent>(this, &StatisticsPanel::UpdateShowDamage);
    UpdateShowDamage();
}

void StatisticsPanel::UpdateShowDamage() {
    const GameModel& model = GameModel::Instance();
    // A copy, in which a hero reads as zero before the first fight.
    GameModel::RoleDamages amounts = model.GetRoleDamageDic();
    // Several int amounts may add up to more than an int holds, hence 64 bits.
    std::int64_t totalDamage = 0;
    std::int64_t totalHeal = 0;
    for (const auto& [hero, amount] : amounts) {
        totalDamage += amount.first;
        totalHeal += amount.second;
    }

    for (const RoleType hero : kRoleTypes) {
        Node& row = *itemParent->Child(static_cast<int>(hero));
        // A hero whose flag is not 1 has the row hidden, but the hero's amounts still count in the
        // totals.
        row.SetActive(ModelAccess::Player().hadNewRoleTween.at(ToIndex(hero)) == 1);
        row.Child(kPortrait)->FindInChildren<SetRoleSkeleton>()->SetShowRoleSkeletonAndSkin(hero);
        row.Child(kName)->Get<Label>()->text = model.GetRoleData(hero)->name();
        const auto [damage, heal] = amounts[hero];
        ShowShare(*row.Child(kDamageBar), damage, totalDamage);
        ShowShare(*row.Child(kHealingBar), heal, totalHeal);
    }
}
