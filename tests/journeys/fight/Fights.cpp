/*
 * Decides fights from outside the balance tables: Win and Lose wait for a living monster, strike
 * one whole side with an overwhelming blow and run frames until the model's fightOver is set. A
 * wait that RunUntil gives up on becomes an exception naming what was awaited, so a stuck journey
 * ends there. Collect and GoTo work the interface between fights.
 */
#include "tests/journeys/fight/Fights.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "game/battle/unit/BaseRole.h"
#include "game/model/RoleData.h"

namespace fights {
namespace {

constexpr float kDeadlyBlow = 1e9f;

void Await(const char* what, const std::function<bool()>& condition) {
    if (!test::RunUntil(condition)) throw std::runtime_error(std::string("waited in vain for ") + what);
}

void StrikeDead(const GameModel::Units& side, const Ref<BaseRole>& attacker) {
    for (const auto& unit : side) unit->BeAttacked(attacker, DamageType::physical, false, kDeadlyBlow);
}

void AwaitDecision() {
    Await("the fight's end", [] { return Model().fightOver; });
}

}  // namespace

MonsterConfig AwaitFight() {
    Await("a fight", [] {
        const GameModel::Units& monsters = Model().monsterList;
        // A dead first monster does not count, so right after a win this waits on for the next
        // one.
        return !monsters.empty() && monsters[0]->GetIsActivate() && !monsters[0]->IsDead();
    });
    return Model().monsterList[0]->roleData->monsterConfig.value();
}

void Win() {
    AwaitFight();
    StrikeDead(Model().monsterList, Model().secondRoleList.at(0));
    AwaitDecision();
}

void Lose() {
    AwaitFight();
    // The party stands in two lists, and both are struck before the decision is awaited.
    StrikeDead(Model().firstRoleList, Model().monsterList[0]);
    StrikeDead(Model().secondRoleList, Model().monsterList[0]);
    AwaitDecision();
}

void Collect(std::string_view panel) {
    const Ref<Node> root = test::WaitFor(panel);
    // It takes no taps while it deals out its items.
    test::RunSeconds(5);
    const Ref<Node> button = test::FindVisible(std::string(panel) + "/collectBtn");
    test::Tap(button ? button : test::Visible(std::string(panel) + "/closeBtn"));
    // The reference is tested anew on each pass and reads as null once the node is gone.
    Await("the pop-up to close", [&] { return !root; });
}

void GoTo(std::string_view button) {
    test::Tap(button);
    test::RunSeconds(0.5f);
}

test::SaveEdit At(int map, int stage) {
    return [=](DataManager& data) {
        data.playerData.curChallengeBigLevel = map;
        data.playerData.curSceneStartTween = map;
        data.playerData.curChallengeSmallLevel = stage;
        // One who has signed in before is not asked to in the middle of a map.
        data.playerData.allSignCount = 1;
    };
}

}  // namespace fights
