/*
 * Checks how game time advances and what hangs on it: daily resets, sign-in, the shop, timed
 * bonuses, online records, offline time and saving. Time enters in two ways, as a server answer
 * that sets the clock or as frames that count on from it. Most tests therefore begin with
 * ServerSays(), since seconds are not counted before a readable answer has arrived after the
 * login. The player and local save data are shared with the running services, so tests set fields
 * directly and read the effects there.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "framework/core/GI.h"
#include "framework/services/utility/File.h"
#include "game/data/GameEvents.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/data/clock/GameTimeCtrl.h"
#include "game/model/GameModel.h"
#include "tests/game/data/RunningServices.h"
#include "tests/support/Screen.h"

using testing::_, testing::AllOf, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Pointee,
    testing::SizeIs;
using namespace test;

namespace {

constexpr const char* kMorning = "2026-03-01 01:00:00";
constexpr std::int64_t kHour = 3600;

// value() throws on text that is not a time, so a typing mistake in a test fails at once.
DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

class GameClock : public RunningServices {
protected:
    // Hands the answer straight to the network listeners, as if the server had sent it.
    void ServerSays(const std::string& time) { net->listeners(AckWebTime{.curTime = time}); }
    // Only meaningful after the clock was set to kMorning, from which it counts.
    int SecondsCounted() const { return static_cast<int>(data.lastTime - At(kMorning)); }
    // A fresh DataManager loads what was saved, so this shows the stored coins and not those of
    // the running game.
    static int SavedCoins() { return DataManager().playerData.coin; }

    template <class E>
    void CountEvents() {
        GI::EventCtrl().AddEvent<E>(Owner::Forever(), [this] { ++events; });
    }

    // Base classes are built first, so the services are already running when this reference is
    // bound.
    GameTimeCtrl& clock = *GameTimeCtrl::Instance();
    int events = 0;
};

TEST_F(GameClock, TheFirstTimeStartsThePlayerAndTheDay) {
    player.curChallengeBigLevel = 3;
    EXPECT_EQ(data.SetCurTime(At(kMorning)), 0);
    EXPECT_EQ(local.shopItemNextTime, 1800);
    EXPECT_THAT(local.levelFreeCount, AllOf(SizeIs(36), Each(1)));
    // The second answer moves the current time but neither the first time nor the number of
    // records sent.
    data.SetCurTime(At(kMorning).AddSeconds(5));
    EXPECT_EQ(player.firstTime, kMorning);
    EXPECT_EQ(player.curGameTime, "2026-03-01 01:00:05");
    EXPECT_THAT(net->records, ElementsAre("firstonline"));
}

TEST_F(GameClock, SecondsCountFromMap3AndInBothDirections) {
    data.SetCurTime(At(kMorning));
    player.curChallengeBigLevel = 2;
    // Below map 3 a whole week counts as 0 seconds. The clock still moves, so the next answer
    // yields 60 and not the week as well.
    EXPECT_EQ(data.SetCurTime(At("2026-03-08 01:00:00")), 0);
    player.curChallengeBigLevel = 3;
    local.quickBattleCount = 2;
    EXPECT_EQ(data.SetCurTime(At("2026-03-08 01:01:00")), 60);
    EXPECT_EQ(data.SetCurTime(At("2026-03-07 23:01:00")), -2 * kHour);
    // Going back two hours returns the time to the shop's countdown: 1800 - 60 + 7200 = 8940.
    EXPECT_EQ(local.shopItemNextTime, 1800 - 60 + 2 * kHour);
    // The step back also crossed midnight, but an earlier date is not a new day and resets
    // nothing.
    EXPECT_EQ(local.quickBattleCount, 2);
    EXPECT_GT(data.SetCurTime(At("9999-01-01 00:00:00")), 0) << "a gap beyond 32 bits keeps its sign";
}

TEST_F(GameClock, MidnightResetsTheDayOnce) {
    // Pointers to the counters let one loop set them and one matcher check them. They point into
    // the live data, which must stay in place until then.
    const auto daily = {&local.playerBossBoxIndex,        &local.freeADDiamond,        &local.freeADCoin,
                        &local.shopFreeCardADCount,       &local.quickBattleCount,     &local.hadSignPanel,
                        &local.shopFreeRefreshADCount,    &local.shopItemStatus.at(8), &local.bigBossStatus.at(35),
                        &local.hadBigBossBoxRewards.at(2)};
    data.SetCurTime(At("2026-03-01 23:59:59"));
    for (int* value : daily) *value = 1;
    local.freeADTickets = local.typeADBuffTimeList.at(1) = local.bigBossStatus.at(0) = 2;
    local.skillIsFree = 0;
    local.shopEquipData = data.bagEquipData;

    // One second is enough, because the reset follows the calendar date and not 24 hours of play.
    data.SetCurTime(At("2026-03-02 00:00:00"));
    EXPECT_THAT(daily, Each(Pointee(0)));
    EXPECT_EQ(local.bigBossStatus.at(0), 1);
    EXPECT_EQ(local.skillIsFree, 1);
    EXPECT_THAT(local.shopEquipData, IsEmpty());
    // Tickets and running bonuses are not daily and survive the change of date.
    EXPECT_EQ(local.freeADTickets, 2);
    EXPECT_EQ(local.typeADBuffTimeList.at(1), 2);

    // Another second on the same date must not reset anything again.
    local.freeADCoin = 1;
    data.SetCurTime(At("2026-03-02 00:00:01"));
    EXPECT_EQ(local.freeADCoin, 1);
}

TEST_F(GameClock, ASignInCycleEndsTheDayAfterItsSeventh) {
    // The cycle ends only with seven dates and on a later day than the last of them. In the third
    // round the clock already stands on that day, so the end is decided by the dates and not by
    // midnight passing.
    for (const auto& [days, now, ends] :
         {std::tuple{7, kMorning, false}, {6, "2026-03-02 01:00:00", false}, {7, "2026-03-02 01:00:00", true}}) {
        player.signDates.assign(days, "2026-03-01 00:00:00");
        player.hadSignReward2StatuList = {1, 1, 1};
        data.SetCurTime(At(now));
        data.CheckSignUpdate(At(now));
        EXPECT_THAT(player.signDates, SizeIs(ends ? 0 : days));
        // The reward marks are set to zero, but the list keeps its length.
        EXPECT_THAT(player.hadSignReward2StatuList, AllOf(SizeIs(3), Each(ends ? 0 : 1)));
    }
}

TEST_F(GameClock, WaitsForAReadableTimeAfterTheLogin) {
    GameModel::Instance().isLoadingOver = false;
    // An answer that arrives before loading is over is ignored, even though its time is readable.
    ServerSays(kMorning);
    GameModel::Instance().isLoadingOver = true;
    ExpectError("soon");
    ServerSays("soon");
    RunSeconds(2);
    // After the unreadable answer the clock is still unset, and two seconds of frames have not
    // moved it.
    EXPECT_EQ(data.lastTime, DateTime{});

    ServerSays(kMorning);
    RunSeconds(2.5f);
    EXPECT_EQ(SecondsCounted(), 2);
    EXPECT_EQ(GameModel::Instance().useTimeCtrl, &clock);
}

TEST_F(GameClock, ALongFrameIsCaughtUpOneSecondAtATime) {
    ServerSays(kMorning);
    // Of the 2.5 seconds, one is counted in this frame and 1.5 are left. The next frames count one
    // more, and the remaining half is not enough for a third.
    Application::Frame(2.5f);
    EXPECT_EQ(SecondsCounted(), 1);
    RunFrames(3);
    EXPECT_EQ(SecondsCounted(), 2);
}

TEST_F(GameClock, TheSpeedBonusRunsForRealSeconds) {
    ServerSays(kMorning);
    local.typeADBuffTimeList = {3, 0, 20, 10};
    clock.AddCallBack(GameTimeType::speed, {Owner::Forever(), [](int) {}});
    // Nine seconds are counted although the game runs at 1.8 times its speed. Each bonus loses 9,
    // and the one with 3 left stops at zero.
    RunSeconds(9.5f);
    EXPECT_EQ(Clock::TimeScale(), 1.8f);
    EXPECT_THAT(local.typeADBuffTimeList, ElementsAre(0, 0, 11, 1));
    // The last second of the fourth bonus runs out, and the normal speed returns.
    RunSeconds(1);
    EXPECT_EQ(Clock::TimeScale(), 1);

    Clock::SetTimeScale(3);
    local.typeADBuffTimeList.at(3) = 10;
    clock.InvokeType(GameTimeType::speed);
    EXPECT_EQ(Clock::TimeScale(), 3) << "someone else's time scale is left alone";
}

TEST_F(GameClock, ListenersHearAtOnceAndUntilTheirOwnerIsGone) {
    ServerSays(kMorning);
    player.curChallengeBigLevel = 3;
    std::vector<int> heard;
    const Ref<Node> owner = Node::Create("Listener");
    for (const GameTimeType type : {GameTimeType::shop, GameTimeType::local, GameTimeType::none}) {
        clock.AddCallBack(type, {owner, [&](int value) { heard.push_back(value); }});
    }
    // Registering already called the listeners once, with 1800 for the shop; this second brings
    // 1799.
    clock.AddGameTime(1);
    owner->Destroy();
    // Two more seconds pass after the owner is destroyed, and no further values may be heard.
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre(1800, 0, 1799, 0));
}

TEST_F(GameClock, TheShopRenewsOnceHoweverLongItIsOverdue) {
    ServerSays(kMorning);
    CountEvents<ShopUpdateEvent>();
    // Whole periods of 1800 are added until the countdown is no longer negative: -1805 needs two
    // and ends at 1795, but still raises one event. Exactly 0 is not yet overdue.
    for (const auto& [before, after, renewals] :
         {std::tuple{0, 0, 0}, {-5, 1795, 1}, {-1805, 1795, 1}, {-1800, 0, 1}}) {
        local.shopItemNextTime = before;
        clock.AddGameTime(0);
        RunFrames();
        EXPECT_EQ(local.shopItemNextTime, after);
        EXPECT_EQ(std::exchange(events, 0), renewals);
    }
}

TEST_F(GameClock, EachOnlineRecordIsSentOnceAndNoneWhileLoading) {
    ServerSays(kMorning);
    net->records.clear();
    // The next second reaches 120, which passes the marks for one and two minutes together, so
    // both records are sent.
    player.onlineTime = 119;
    clock.AddGameTime(1);
    EXPECT_THAT(net->records, ElementsAre("online1min", "online2min"));
    player.onlineTime = 4000;
    clock.AddGameTime(1);
    // The first two entries are the earlier ones; they are not sent a second time.
    EXPECT_THAT(net->records, ElementsAre(_, _, "online5min", "online10min", "online30min", "online60min"));

    EnterScene("LoadScene");
    clock.AddGameTime(1);
    // The second spent in the loading scene is not added to the 4001 reached before.
    EXPECT_EQ(player.onlineTime, 4001);
}

TEST_F(GameClock, OfflineTimeIsCappedAndStartsAtMap3) {
    ServerSays(kMorning);
    // Lets the frame after the first answer pass before counting starts, so that only the four
    // answers below are counted.
    RunFrames();
    CountEvents<OutLineEvent>();
    // Twenty hours are capped at twelve, which is 43200 seconds. Below map 3 the time is 0, but
    // the event is still raised.
    for (const auto& [map, hours, offline] : {std::tuple{5, 2, 7200}, {5, 20, 43200}, {1, 2, 0}, {2, 2, 0}}) {
        player.curChallengeBigLevel = map;
        ServerSays(data.lastTime.AddSeconds(hours * kHour).ToString());
        EXPECT_EQ(BaseGameCtrl::Instance()->outLineTime, offline);
    }
    RunFrames();
    EXPECT_EQ(events, 4);
}

TEST_F(GameClock, APauseSavesAndAResumeAsksForTheTime) {
    ServerSays(kMorning);
    player.coin = 12;
    Application::SetPaused(true);
    EXPECT_EQ(SavedCoins(), 12);
    // The pause must also be reported, and as the last record sent.
    EXPECT_EQ(net->records.back(), "offline");
    Application::SetPaused(false);
    EXPECT_EQ(net->timeRequests, 1);
}

TEST_F(GameClock, QuittingSavesAndUploads) {
    player.coin = 12;
    Application::Shutdown();
    EXPECT_EQ(SavedCoins(), 12);
    // The uploaded text is exactly the saved file, and it is sent once.
    EXPECT_THAT(net->players, ElementsAre(Corvane::Utility::File::ReadFileAllTextFromRootDict("PlayerData.json")));
}

TEST_F(GameClock, NothingIsSavedOrSentBeforeTheLoginAnswer) {
    GameModel::Instance().isLoadingOver = false;
    player.coin = 12;
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Shutdown();
    // The 12 coins exist only in memory: neither the pause nor the shutdown may write the save
    // before the login has been answered.
    EXPECT_EQ(SavedCoins(), 0);
    EXPECT_THAT(net->players, IsEmpty());
    EXPECT_EQ(net->timeRequests, 0);
}

TEST_F(GameClock, ThereIsAtMostOneNoNetworkPanel) {
    // Covers hiding when nothing is shown, showing twice in a row, and showing again after hiding.
    for (const bool show : {false, true, true, false, true}) {
        BaseGameCtrl::Instance()->SetWebPanelShow(show);
        RunSeconds(1);
        EXPECT_THAT(AllVisible("NoWebPanel"), SizeIs(show ? 1 : 0));
    }
}

}  // namespace
