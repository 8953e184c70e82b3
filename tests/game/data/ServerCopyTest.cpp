/*
 * Checks when GetWebData lets the server's player text replace the device's data, and what else
 * changes with it. CopyWith and Veteran build two sides that differ in coins, heroes and
 * formation, so ExpectRestored can tell which one is in use. The copy wins on a first login, over
 * a device that never started, or over one at least 500 diamonds ahead; an unreadable copy changes
 * nothing.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/data/saves/DataManager.h"
#include "game/net/EntireManager.h"
#include "tests/support/Test.h"

using namespace testing;
using enum RoleType;

namespace {

constexpr int kServerCoins = 777;

std::string CopyWith(int diamonds) {
    return R"({"firstTime":"2026-01-01 08:00:00","curGameTime":"2026-01-05 08:00:00","hadNewRoleTween":[1,1,0,0,0],)"
           R"("bagSaveEquips":[],"coin":)" +
           std::to_string(kServerCoins) + R"(,"diamond":)" + std::to_string(diamonds) + "}";
}

// Owns a third hero and uses an order of its own, so a formation left over from the device cannot
// pass for a restored one.
DataManager Veteran(int diamonds) {
    DataManager data;
    data.playerData.firstTime = "2026-01-01 08:00:00";
    data.playerData.diamond = diamonds;
    data.playerData.hadNewRoleTween = {1, 1, 1, 0, 0};
    data.localData.roleTypes2 = {Archer, Soldier};
    data.localData.roleTypes1 = {Priest};
    data.localData.audioBgmIsOpen = 0;
    return data;
}

void ExpectRestored(const DataManager& data) {
    EXPECT_EQ(data.playerData.coin, kServerCoins);
    EXPECT_THAT(data.bagEquipData, IsEmpty());
    // The server's text has no formation; these rows follow from the two heroes it owns.
    EXPECT_THAT(data.localData.roleTypes2, ElementsAre(Soldier, Priest));
    EXPECT_THAT(data.localData.roleTypes1, IsEmpty());
    EXPECT_EQ(data.lastTime, DateTime{}) << "the time is not taken from the server's copy";
}

TEST(ServerCopy, WinsOnlyOverADeviceThatIs500DiamondsAhead) {
    constexpr int most = std::numeric_limits<int>::max();
    // The limit is inclusive: 600 - 100 is 500 and the copy is taken, 599 - 100 is 499 and it is
    // not. With the largest int on the server, adding 500 to its count would overflow, and the
    // last case reaches that largest int exactly.
    for (const auto& [device, server, taken] : {std::tuple{600, 100, true},
                                                {599, 100, false},
                                                {100, 10000, false},
                                                {100, most, false},
                                                {most, most - 500, true}}) {
        DataManager data = Veteran(device);
        data.GetWebData(CopyWith(server));
        EXPECT_EQ(data.playerData.diamond, taken ? server : device);
        EXPECT_EQ(data.localData.audioBgmIsOpen, 0);
        if (taken) ExpectRestored(data);
    }
    // One line for each of the two cases in which the copy is taken.
    EXPECT_EQ(test::Logged("本地数据大于服务器500,覆盖数据"), 2);
}

TEST(ServerCopy, ReplacesEverythingOnAFirstLogin) {
    EntireManager::Instance().IsFirstLogin = true;
    DataManager data = Veteran(0);
    data.GetWebData(CopyWith(100));
    ExpectRestored(data);
    // The device had its music off. A first login resets the local settings too, while the diamond
    // rule above leaves them alone.
    EXPECT_EQ(data.localData.audioBgmIsOpen, 1);
    EXPECT_EQ(data.localData.noviceGuide2_3, 1);
    EXPECT_EQ(data.localData.noviceGuide11, 1);
    EXPECT_EQ(data.localData.noviceGuide12, 0);
}

TEST(ServerCopy, BringsBackALostSave) {
    DataManager data;
    // This copy has no first time, so it is passed over even though the device has no progress of
    // its own.
    data.GetWebData(R"({"coin":5})");
    EXPECT_EQ(data.playerData.coin, 0) << "a copy that never started is no better";
    data.GetWebData(CopyWith(100));
    ExpectRestored(data);
    EXPECT_EQ(test::Logged("第一次登录,覆盖数据"), 1);
}

TEST(ServerCopy, IsIgnoredWhenUnreadable) {
    EntireManager::Instance().IsFirstLogin = true;
    // A first login and a large lead in diamonds would each let a readable copy win, so only the
    // bad text can hold it back.
    DataManager data = Veteran(9000);
    const std::string before = data.GetPlayerJson();
    for (const char* text : {"", "null", "{", R"({"roleCloaks":[0]})"}) {
        data.GetWebData(text);
        EXPECT_EQ(data.GetPlayerJson(), before) << text;
    }
}

}  // namespace
