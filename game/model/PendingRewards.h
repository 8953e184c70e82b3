#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/rewards/BagItemData.h"

// A grant that the player has earned and that waits for a banner, a pop-up or a flying icon. Copies share the one
// grant, and dropping them all does not cancel it.
class PendingReward {
public:
    PendingReward() = default;

    // Runs the grant, unless it has run already.
    void Collect() const;
    bool Waiting() const { return grant && *grant; }

private:
    friend class PendingRewards;
    explicit PendingReward(Action action) : grant(std::make_shared<Action>(std::move(action))) {}

    std::shared_ptr<Action> grant;
};

// Sees to it that quitting loses no reward that is already paid for. Whoever spends the progress, time or price adds
// the grant at that moment. It runs exactly once: when collected, or else at quit, before the last save and upload.
//
//     const PendingReward reward = PendingRewards::Add(items);
//     OpenPopUp(items, {this, [this, reward](const std::any&) { reward.Collect(); CarryOn(); }});
//
// A grant may outlive its opener, so it captures values, never `this`. It changes the saved state and opens nothing.
class PendingRewards {
public:
    static PendingReward Add(Action grant);
    // Grants these items through GameModel::AddPlayerItem.
    static PendingReward Add(std::vector<BagItemData> items);
    // Collects all that wait, oldest first.
    static void GrantAll();
};
