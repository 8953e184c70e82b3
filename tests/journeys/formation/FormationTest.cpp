/*
 * Moves hero tokens about the formation panel with drags and taps, and compares where they lie
 * with the rows that are saved and fielded. TokensIn reads the panel and Fielded reads the units
 * in the fight, both as lists of RoleType, so that a formation can be stated in one line. The
 * panel works on its own arrangement, and the save changes only when tureBtn is pressed.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/battle/unit/BaseRole.h"
#include "game/model/GameModel.h"
#include "screens/main/formation/PlanItem.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"

namespace {

using namespace test;
using enum RoleType;
using testing::ElementsAre;
using testing::IsEmpty;
using Heroes = std::vector<RoleType>;

// Positions 1 and 2 make up roleTypes2, the later ones roleTypes1. An arrangement of Archer,
// Priest and Soldier is therefore stored as {Archer, Priest} and {Soldier}.
class Formation : public testing::Test {
protected:
    // On a map whose stages the party wins.
    void Open(Player player) {
        game.Start(player, [](DataManager& data) {
            data.playerData.curChallengeBigLevel = data.playerData.curSceneStartTween = 5;
        });
        TapAndSettle("planBtn");
    }
    // An empty place adds nothing, so the list tells the order of the tokens but not which places
    // lie free between them.
    static Heroes TokensIn(const std::string& holder) {
        Heroes heroes;
        for (const auto& token : AllVisible(holder + "/PlanItem")) heroes.push_back(token->Get<PlanItem>()->roleType);
        return heroes;
    }
    static Heroes Fielded(const GameModel::Units& row) {
        Heroes heroes;
        for (const auto& unit : row) heroes.push_back(unit->roleData->roleType());
        return heroes;
    }
    static bool CanConfirm() { return Visible("tureBtn")->Get<Button>()->Usable(); }

    Game game;
};

TEST_F(Formation, ASwapIsFieldedInTheNextStageAndSaved) {
    game.EarlierLife([&] {
        Open(MidPlayer);
        Drag("position3/PlanItem", "position1");
        EXPECT_THAT(TokensIn("positions"), ElementsAre(Archer, Priest, Soldier));
        TapAndSettle("tureBtn");
        EXPECT_FALSE(FindVisible("PlanPanel"));

        const GameModel& model = GameModel::Instance();
        // The fight in progress keeps its rows, so this waits until the party has won it unaided
        // and stands in stage 2.
        ASSERT_TRUE(RunUntil([&] { return Fielded(model.secondRoleList) == Heroes{Archer, Priest}; }));
        EXPECT_THAT(Fielded(model.firstRoleList), ElementsAre(Soldier));
        EXPECT_EQ(Game::Player().curChallengeSmallLevel, 2);
        RunSeconds(3);
        Game::Shot("formation-fielded");
    });
    game.Start();
    EXPECT_THAT(Game::Local().roleTypes2, ElementsAre(Archer, Priest));
    EXPECT_THAT(Game::Local().roleTypes1, ElementsAre(Soldier));
}

TEST_F(Formation, TheReserveMustBeEmptiedAndClosingStoresNothing) {
    Open(LatePlayer);
    Game::Shot("formation-full");
    // The places start as Soldier, Priest, Archer, Mage, Assassin. A drag to downImage and a tap
    // both send a token to the reserve.
    Drag("position1/PlanItem", "downImage");
    Tap("position4/PlanItem");
    EXPECT_THAT(TokensIn("downItemParent"), ElementsAre(Soldier, Mage));
    EXPECT_FALSE(CanConfirm());

    // The Assassin holds position5, so he goes to the reserve in exchange for the Soldier.
    Drag("downItemParent/PlanItem[0]", "position5");
    EXPECT_THAT(TokensIn("downItemParent"), ElementsAre(Mage, Assassin));
    // The Mage's tap freed position4, so the Priest moves there without an exchange and leaves
    // position2 empty.
    Drag("position2/PlanItem", "position4");
    EXPECT_THAT(TokensIn("position2"), IsEmpty());
    // Positions 1 and 2 are free now. The tap sends the Assassin to the first of them, and the
    // Mage, left alone in the reserve, is dragged to the other.
    Tap("downItemParent/PlanItem[1]");
    Drag("downItemParent/PlanItem", "position2");
    EXPECT_THAT(TokensIn("positions"), ElementsAre(Assassin, Mage, Archer, Priest, Soldier));
    EXPECT_TRUE(CanConfirm());

    TapAndSettle("PlanPanel/closeBtn");
    EXPECT_THAT(Game::Local().roleTypes2, ElementsAre(Soldier, Priest));
}

TEST_F(Formation, ADropOnNoUsablePlacePutsTheTokenBack) {
    Open(MidPlayer);
    const Vec2 home = Visible("position1/PlanItem")->CanvasPosition();
    // For this party of three position5 takes no token, and the title is no place at all.
    for (const char* target : {"position5", "PlanPanel/title"}) {
        Drag("position1/PlanItem", target);
        EXPECT_THAT(TokensIn("positions"), ElementsAre(Soldier, Priest, Archer));
        EXPECT_EQ(Visible("position1/PlanItem")->CanvasPosition(), home);
    }
}

TEST_F(Formation, EmptyPlacesInTheStoredRowsAreSkipped) {
    Open(MidPlayer);
    TapAndSettle("PlanPanel/closeBtn");
    Game::Local().roleTypes2 = {none, Soldier};
    Game::Local().roleTypes1 = {Archer, none, Priest};
    // The rows were changed behind a closed panel, which reads them when it is opened. The three
    // heroes then close up, so the Archer moves from roleTypes1 into roleTypes2.
    TapAndSettle("planBtn");
    EXPECT_THAT(TokensIn("positions"), ElementsAre(Soldier, Archer, Priest));
    TapAndSettle("tureBtn");
    EXPECT_THAT(Game::Local().roleTypes2, ElementsAre(Soldier, Archer));
    EXPECT_THAT(Game::Local().roleTypes1, ElementsAre(Priest));
}

TEST_F(Formation, AHeroWhoJoinsWhileItIsOpenKeepsHisPlace) {
    Open(MidPlayer);
    // The open panel has no token for the Mage. Confirming must keep him in his row and not
    // overwrite it with the three heroes shown.
    GameModel::Instance().roleTypes1().push_back(Mage);
    TapAndSettle("tureBtn");
    EXPECT_THAT(Game::Local().roleTypes1, ElementsAre(Archer, Mage));
}

}  // namespace
