/*
 * Gives the shop and advert journeys their common steps, built on the harness's taps and waits.
 * The steps that wait for a pop-up or an advert return after it has gone, so the caller can go
 * straight on to the next tap.
 */
#include "tests/journeys/shop/Shopping.h"

#include <algorithm>

#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"

namespace test::shopping {

void StartQuietly(Game& game, Player player, const SaveEdit& edit) {
    game.Start(player, edit);
    GameModel& model = GameModel::Instance();
    // The fight is held after the first damage figure has risen above zero, so it has really begun
    // by then.
    RunUntil([&] { return !model.GetRoleDamageDic().empty() && model.GetRoleDamageDic().begin()->second.first > 0; },
             10);
    model.fightOver = true;
}

void WatchAdvert(std::string_view button) {
    Tap(button);
    Tap(WaitFor("HouseAdvert/doneBtn"));
    ASSERT_TRUE(RunUntil([] { return !FindVisible("HouseAdvert"); }));
    RunFrames(2);
}

std::string CollectRewards() {
    const Ref<Node> popUp = WaitFor("RewardPanel_2");
    RunSeconds(3);
    // The texts are read before the tap, since the panel goes away with it.
    std::string shown = TextOf("RewardPanel_2/rewardScrollView");
    Tap("RewardPanel_2/closeBtn");
    EXPECT_TRUE(RunUntil([&] { return !popUp; }));
    return shown;
}

bool Toasted(std::string_view text) {
    return std::ranges::any_of(AllVisible("MyAlert"), [&](const Ref<Node>& toast) { return TextOf(*toast) == text; });
}

int ShardsOwned() {
    int sum = 0;
    for (const auto& [skill, count] : Game::Player().skillDebris) sum += count;
    return sum;
}

// Copies the front item, so a bag that must grow may not be empty. A bag that already holds enough
// is left alone.
void FillBag(DataManager& data, int count) {
    while (std::ssize(data.bagEquipData) < count) {
        data.bagEquipData.push_back(EquipCtrl::CopyEquipData(data.bagEquipData.front()));
    }
}

}  // namespace test::shopping
