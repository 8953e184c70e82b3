#pragma once

#include <vector>

#include "game/data/rewards/PanelArguments.h"

// The steps that purchases and advert rewards share. A check that fails has told the player why.
namespace Checkout {

bool Affords(int diamonds);
// Without room it offers a larger bag, while one is for sale.
bool HasBagRoom(int places);
// Takes the price, with the sound of a click.
void Pay(int diamonds);
void PlayClick();
// The pop-up only shows them: the caller grants.
void ShowRewards(std::vector<BagItemData> items, RewardCallBack collected = {});

}  // namespace Checkout
