/*
 * Turns a tap on one of four buttons into the panel's Result and closes it, after locking the
 * choices that the player's map does not allow yet.
 */
#include "screens/main/bars/GameFailPanel.h"

#include "engine/scene/Registration.h"
#include "game/data/saves/DataManager.h"

REGISTER_COMPONENT(GameFailPanel, UIPanelComponent, strengthen_RecastBtn, skillBtn, shopBtn, closeBtn, shopMask,
                   strengthenMask)

namespace {

constexpr int kFirstShopMap = 3;
constexpr int kFirstAnvilMap = 5;

}  // namespace

void GameFailPanel::OnCreate() {
    // Set first, so a panel closed without a choice still yields an int.
    Result = int{kNothing};
    Offer(*strengthen_RecastBtn, kStrengthen);
    Offer(*skillBtn, kSkills);
    Offer(*shopBtn, kShop);
    Offer(*closeBtn, kNothing);
    CheckCanClick();
}

void GameFailPanel::Offer(Button& button, int choice) {
    button.onClick.Add(this, [this, choice] {
        Result = choice;
        Close();
    });
}

void GameFailPanel::CheckCanClick() {
    // On map 4 the shop is open and the anvil still covered; from map 5 both are open.
    const int map = DataManager::Instance().playerData.curChallengeBigLevel;
    shopMask->SetActive(map < kFirstShopMap);
    shopBtn->SetInteractable(map >= kFirstShopMap);
    strengthenMask->SetActive(map < kFirstAnvilMap);
    strengthen_RecastBtn->SetInteractable(map >= kFirstAnvilMap);
}
