/*
 * Holds the rewards not yet handed over in one ledger for the whole program. Add records a grant,
 * Collect runs it early, and GrantAll runs what is left.
 */
#include "game/model/PendingRewards.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "game/model/GameModel.h"

namespace {

std::vector<PendingReward>& Ledger() {
    // The first use of the ledger also registers GrantAll for quitting, exactly once.
    static std::vector<PendingReward> ledger = [] {
        Application::BeforeQuit().Add(Owner::Forever(), &PendingRewards::GrantAll);
        return std::vector<PendingReward>{};
    }();
    return ledger;
}

}  // namespace

void PendingReward::Collect() const {
    // The shared action is emptied before it runs, so neither a nested call nor a copy can run it
    // twice.
    if (Waiting()) std::exchange(*grant, nullptr)();
}

PendingReward PendingRewards::Add(Action grant) {
    std::erase_if(Ledger(), [](const PendingReward& reward) { return !reward.Waiting(); });
    return Ledger().emplace_back(PendingReward(std::move(grant)));
}

PendingReward PendingRewards::Add(std::vector<BagItemData> items) {
    return Add([items = std::move(items)] { GameModel::Instance().AddPlayerItem(items); });
}

void PendingRewards::GrantAll() {
    // A grant may add another, and one that fails must cost the player neither the rest nor the save.
    while (!Ledger().empty()) {
        // The ledger is swapped out first, since a grant that calls Add would otherwise change the
        // vector under this loop.
        for (const PendingReward& reward : std::exchange(Ledger(), {})) {
            Console::Guarded([&] { reward.Collect(); });
        }
    }
}
