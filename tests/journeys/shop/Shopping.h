#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"

// The steps that the journeys through adverts and shops share.
namespace test::shopping {

// Starts the game and holds its fight, so that no drop changes a balance or the bag.
void StartQuietly(Game& game, Player player, const SaveEdit& edit = {});
// Taps the button and watches its advert to the end.
void WatchAdvert(std::string_view button);
// Waits for the light reward pop-up and collects it. Gives the texts of its items.
std::string CollectRewards();
bool Toasted(std::string_view text);
// Of all skills together.
int ShardsOwned();
// Repeats the bag's first item until the bag holds that many.
void FillBag(DataManager& data, int count);

}  // namespace test::shopping
