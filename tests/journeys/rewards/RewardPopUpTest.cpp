/*
 * Opens the reward pop-ups with made-up rewards and follows them until they close. Open hands a
 * panel its reward as a std::any; the panel shows the items, and collecting them runs onCollect,
 * which raises collected. That one counter is how the tests tell a reward that came once from one
 * that came early, twice or not at all. The last test leaves the panels aside and sends icons
 * through genCoinPool, with the same counter for their arrival.
 */
#include "engine/ui/ScrollView.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/model/GameModel.h"
#include "game/widgets/ItemCell.h"
#include "tests/harness/Game.h"

namespace {

using namespace test;

// The pop-ups in the running game, on the shop page so that no coins of the fight fly about.
class RewardPopUps : public testing::Test {
protected:
    void SetUp() override {
        game.Start(LatePlayer);
        Tap("BottomBar/shopBtn");
        RunSeconds(0.3f);
    }

    std::vector<BagItemData> Equipment(std::size_t count) const {
        std::vector<BagItemData> items;
        // Takes the first items of the player's bag; at() throws if the bag holds fewer than
        // count.
        for (std::size_t i = 0; i < count; ++i) items.push_back({ItemType::equip, game.Data().bagEquipData.at(i)});
        return items;
    }

    // The exact type inside the std::any matters, as it is not converted: RewardPanel and
    // RewardPanel_2 get a RewardAndCallBack, the offline and quick battle panels a BigFightReward.
    static void Open(const std::string& panel, const std::any& reward) {
        GI::UIMgr().Create("Prefabs/Panel/" + panel, reward);
    }

    static bool Closes(const std::string& panel) {
        return RunUntil([&] { return !FindVisible(panel); }, 2);
    }

    Game game;
    int collected = 0;
    const RewardCallBack onCollect{Owner::Forever(), [this](const std::any&) { ++collected; }};
};

TEST_F(RewardPopUps, EveryKindOfItemIsShownAndFliesHomeAfterOneCollection) {
    // Borrows the sprite name of a real piece of equipment, so the gem and the last case expect
    // the same icon.
    const GemData gem{.hadCount = 3, .spriteName = Equipment(1)[0].Equip()->spriteName};
    // The text is not always the raw amount: the exp entry of 600 with its flag set reads x1200,
    // and equipment shows its level.
    const struct {
        BagItemData item;
        std::string icon, text;
    } cases[] = {{{ItemType::coin, 2'000'000'000}, "coin", "x2000000000"},
                 {{ItemType::diamond, 40}, "diamond", "x40"},
                 {{ItemType::exp, FightExpLog{true, 600}}, "exp", "x1200"},
                 {{ItemType::intensify, 5}, "forge_stone", "x5"},
                 {{ItemType::tickets, 2}, "ticket", "x2"},
                 {{ItemType::skillDebrisNum, 9}, "shards", "x9"},
                 {{ItemType::skillDebris, SkillDebrisData{.skillIndex = 7, .hadCount = 4}}, "suipian7", "x4"},
                 {{ItemType::gem, gem}, gem.spriteName, "x3"},
                 {Equipment(1)[0], gem.spriteName, GameModel::ShowEquipLevel(*Equipment(1)[0].Equip())}};
    RewardAndCallBack reward{{}, onCollect};
    for (const auto& entry : cases) reward.bagItemDatas.push_back(entry.item);
    Open("RewardPanel", reward);

    Tap("RewardPanel/closeBtn");
    EXPECT_EQ(collected, 0) << "the show is not over";
    WaitFor("collectBtn");
    game.Shot("reward-level");
    const auto cells = AllVisible("RewardItem");
    ASSERT_EQ(cells.size(), std::size(cases));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Ref<ItemCell> cell = cells[i]->Get<ItemCell>();
        EXPECT_EQ(cell->iconImage->sprite.Name(), cases[i].icon);
        EXPECT_EQ(TextOf(*cells[i]), cases[i].text);
        EXPECT_EQ(cell->lightImage->GetNode()->ActiveSelf(), cases[i].item.itemType == ItemType::equip);
    }

    Tap("collectBtn");
    EXPECT_EQ(collected, 1);
    RunSeconds(0.3f);
    game.Shot("reward-flight");
    EXPECT_FALSE(CanTap(Visible("BottomBar/heroBtn"))) << "the screen stays blocked while items fly";
    RunSeconds(0.5f);
    // The last cell is the equipment, so its flight ends at the bag's icon.
    EXPECT_LT((cells.back()->Position() - GameModel::Instance().bagItemTargetImage->Position()).Length(), 0.01f);
    EXPECT_TRUE(Closes("RewardPanel"));
    EXPECT_EQ(collected, 1);
}

TEST_F(RewardPopUps, AnEmptyRewardCanBeCollected) {
    for (const std::string panel : {"RewardPanel", "RewardPanel_2"}) {
        Open(panel, RewardAndCallBack{{}, onCollect});
        // closeBtn collects at once here, as there are no items to show first; one collection for
        // each panel makes 2.
        Tap(panel + "/closeBtn");
        EXPECT_TRUE(Closes(panel));
    }
    EXPECT_EQ(collected, 2);
}

TEST_F(RewardPopUps, TheLightOneWaitsForATapAndRemembersAnEarlyOne) {
    Open("RewardPanel_2", RewardAndCallBack{Equipment(1), onCollect});
    RunSeconds(3);
    game.Shot("reward-one");
    const float underOneRow = Visible("diImage")->LocalPosition().y;
    EXPECT_EQ(collected, 0);
    TapAt({});
    ASSERT_TRUE(Closes("RewardPanel_2"));

    Open("RewardPanel_2", RewardAndCallBack{Equipment(9), onCollect});
    EXPECT_EQ(Visible("diImage")->LocalPosition().y, underOneRow - 420);
    // Tapped right after opening: the count is still 1 after 0.42 s, then becomes 2 without
    // another tap.
    TapAt({});
    RunSeconds(0.42f);
    game.Shot("reward-nine");
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(Closes("RewardPanel_2"));
    EXPECT_EQ(collected, 2);
}

TEST_F(RewardPopUps, ALongOfflineRewardScrollsToItsEndAndSaysWhatWasRecycled) {
    // Set before the panel is opened, which shows it as the time away: 3725 s is 1 h 2 min 5 s.
    BaseGameCtrl::Instance()->outLineTime = 3725;
    Open("OutLineRewardPanel", BigFightReward{3, Equipment(22), onCollect});
    WaitFor("collectBtn");
    game.Shot("reward-offline");
    EXPECT_EQ(TextOf("OutLineRewardPanel/away"), GameModel::GetTime_Hour(3725));
    EXPECT_EQ(TextOf("equipFullText"), "The backpack is full, and the rest 3 items have been recycled");
    EXPECT_NEAR(Visible("rewardScrollView")->Get<ScrollView>()->NormalizedPosition().y, 0, 0.01f);
    Tap("collectBtn");
    EXPECT_TRUE(Closes("OutLineRewardPanel"));

    Open("QuickBattleRewardPanel", BigFightReward{0, Equipment(3), onCollect});
    WaitFor("collectBtn");
    game.Shot("reward-quick");
    EXPECT_EQ(TextOf("equipFullText"), "");
}

TEST_F(RewardPopUps, FlyingCoinsHideOnAnotherPageButStillArriveAndAreReused) {
    const GameModel& model = GameModel::Instance();
    const auto fly = [&] {
        model.genCoinPool->GenTween(ItemType::diamond, model.bottomUICtrl->CurShowIndex(), {},
                                    model.diamondTargetImage->Position(), model.diamondTargetImage,
                                    {Owner::Forever(), [this] { ++collected; }});
    };
    fly();
    RunSeconds(0.3f);
    EXPECT_EQ(Visible("FlyingIcon")->Get<Image>()->sprite.Name(), "diamond");
    // Leaves the page the flight belongs to at about 0.3 s; the icon is hidden, yet its callback
    // still runs by about 1.2 s.
    Tap("BottomBar/heroBtn");
    RunSeconds(0.4f);
    EXPECT_FALSE(FindVisible("FlyingIcon"));
    EXPECT_EQ(collected, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(collected, 1);

    const Ref<Node> pool = model.genCoinPool.As<Component>()->GetNode();
    // Idle icons are children of the pool's node, so a reused one shows as one child fewer.
    const int idle = pool->ChildCount();
    fly();
    EXPECT_EQ(pool->ChildCount(), idle - 1);
}

}  // namespace
