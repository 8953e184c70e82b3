/*
 * Walks through the map selection as a player would: open it from the main page, scroll, switch
 * between the tabs smallBtn and bigBtn, and enter a map for free or for tickets. Open prepares a
 * save at a given map and leads to the panel, and the tests then compare what the rows show with
 * the saved counts. levelFreeCount is indexed from zero, so map 16 has its free entries at index
 * 15.
 */
#include <gmock/gmock.h>

#include "game/model/GameModel.h"
#include "screens/main/maps/BaseListView2.h"
#include "screens/main/maps/SelectMapLevelItem.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"
#include "tests/journeys/shop/Shopping.h"

namespace {

using namespace test;
using testing::ElementsAre;

class MapSelection : public testing::Test {
protected:
    void Open(Player player, int map, const SaveEdit& edit = {}) {
        game.Start(player, [&](DataManager& data) {
            // The map is set first so that the caller's edit has the last word; edit may be empty,
            // hence the test before the call.
            data.playerData.curChallengeBigLevel = data.playerData.curSceneStartTween = map;
            if (edit) edit(data);
        });
        RunSeconds(2);
        TapAndSettle("startPlayBtn");
    }
    // The map numbers that pass by while the list is dragged to its end.
    static std::vector<int> ScrollThrough() {
        std::vector<int> maps;
        for (int drags = 0; drags < 20; ++drags) {
            for (const auto& number : AllVisible("list/levelNumText")) {
                const int map = std::stoi(TextOf(*number));
                // Recycled rows and short drags bring the same map round again, so a number is
                // kept on its first sight and the order is that of appearance.
                if (std::ranges::count(maps, map) == 0) maps.push_back(map);
            }
            DragBetween({0, -300}, {0, 300});
        }
        return maps;
    }
    static Ref<SelectMapLevelItem> TopRow() { return Visible("list/row[0]")->Get<SelectMapLevelItem>(); }
    static bool InChallenge() { return GameModel::Instance().gameStatu == GameStatu::challengeGame; }

    Game game;
};

TEST_F(MapSelection, BothTabsListThePassedMapsFirstOnAFewRecycledRows) {
    Open(LatePlayer, 25);
    const auto firstRows = Visible("list")->Get<MyListView2>()->CurShowItem();
    EXPECT_EQ(firstRows, AllVisible("list/row")) << "the guide points at the first of these";
    EXPECT_THAT(ScrollThrough(),
                ElementsAre(21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_LE(Visible("list/content")->ChildCount(), 5);

    Tap("bigBtn");
    // At map 25 the big tab starts with the passed 24, 23 and 22 in rows 0 to 2; row 3 is map 25,
    // the first locked one.
    EXPECT_FALSE(FindVisible("row[2]/unlockImage"));
    EXPECT_EQ(TextOf("row[3]/levelUnlockText"), "Unlock at map-25");
    Game::Shot("maps-late");
    EXPECT_THAT(ScrollThrough(), ElementsAre(24, 23, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36));
    Game::Shot("maps-locked");
}

TEST_F(MapSelection, TheFirstEntryOfTheDayIsFreeAndTheNextCostsTickets) {
    Open(LatePlayer, 17);
    EXPECT_EQ(TextOf("row[0]/startBtn"), "Free");
    TapAndSettle("row[0]/startBtn");
    EXPECT_TRUE(InChallenge());
    EXPECT_EQ(Game::Local().levelFreeCount.at(15), 0);
    EXPECT_EQ(Game::Player().tickets, 50);

    RunSeconds(3);
    TapAndSettle("changeBtn");
    TapAndSettle("startPlayBtn");
    EXPECT_EQ(TextOf("row[0]/startBtn"), "x2");
    Game::Shot("maps-tickets");
    // Held from before the first press, so the second can call the handler directly even if the
    // button can no longer be tapped. One payment of 2 leaves 48 of 50; two would leave 46.
    const Ref<SelectMapLevelItem> row = TopRow();
    Tap("row[0]/startBtn");
    row->ClickStartBtn();
    RunSeconds(1);
    EXPECT_TRUE(InChallenge());
    EXPECT_EQ(Game::Player().tickets, 48) << "the second press is not paid";
}

TEST_F(MapSelection, ALockedMapIsRefused) {
    Open(MidPlayer, 8);
    Tap("bigBtn");
    EXPECT_FALSE(CanTap(Visible("row[0]/startBtn")));
    // Calls the handler past the disabled button: it has to refuse by itself, and the free entry
    // of map 22, at index 21, stays unspent.
    TopRow()->ClickStartBtn();
    RunSeconds(1);
    EXPECT_EQ(Game::Local().levelFreeCount.at(21), 1);
    TapAndSettle("SelectMapPanel/closeBtn");
    EXPECT_FALSE(InChallenge());
}

TEST_F(MapSelection, TooFewTicketsOfferTheAdvertWhileThereAreAny) {
    // No tickets, no free entry for map 7 and 14 adverts watched leave one advert of 15, which
    // pays 2 tickets; after it, a press on start opens no offer.
    Open(MidPlayer, 8, [](DataManager& data) {
        data.playerData.tickets = 0;
        data.localData.levelFreeCount.at(6) = 0;
        data.localData.freeADTickets = 14;
    });
    TapAndSettle("row[0]/startBtn");
    TapAndSettle("GetTicketsPanel/closeBtn");
    TapAndSettle("ticketsADBtn");
    shopping::WatchAdvert("GetTicketsPanel/getBtn");
    shopping::CollectRewards();
    EXPECT_EQ(TextOf("SelectMapPanel/balance"), "2");
    EXPECT_EQ(game.Records("adcrypt").size(), 1u);
    EXPECT_FALSE(FindVisible("ticketsADBtn"));

    Game::Player().tickets = 0;
    TapAndSettle("row[0]/startBtn");
    EXPECT_FALSE(FindVisible("GetTicketsPanel"));
    EXPECT_TRUE(FindVisible("SelectMapPanel"));
    EXPECT_EQ(Game::Player().tickets, 0);
}

TEST_F(MapSelection, ADropNamesItsTypeUntilTheNextPress) {
    Open(MidPlayer, 8);
    Tap("row[1]/MapEquipItem[2]");
    EXPECT_THAT(TextOf("showEquip"), testing::MatchesRegex("[A-Za-z]+ (Item|Suit)"));
    EXPECT_LT((Visible("showEquip")->CanvasPosition() - Visible("row[1]/MapEquipItem[2]")->CanvasPosition()).Length(),
              1);
    // Beside the icon, on any line of the drops, so that it hides neither the map's name nor its score.
    for (const char* icon : {"row[0]/MapEquipItem[0]", "row[0]/MapEquipItem[5]", "row[0]/MapEquipItem[8]"}) {
        Tap(icon);
        const Rect bubble = Visible("showEquip")->CanvasBounds();
        for (const char* text : {"row[0]/badge", "row[0]/levelNameText", "row[0]/scoreText"}) {
            EXPECT_TRUE(bubble.Intersection(Visible(text)->CanvasBounds()).Empty()) << icon << " hides " << text;
        }
    }
    Tap("smallBtn");
    EXPECT_FALSE(FindVisible("showEquip"));
}

}  // namespace
