/*
 * Checks the texts the model shows, its sign-in and toast rules, and the records it uploads. Tests
 * set the player's data directly and then compare returned strings, toast objects or what the fake
 * network collected.
 */
#include "engine/platform/Device.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "tests/game/model/ModelTest.h"

namespace {

using ModelTexts = test::ModelTest;
using ModelUploads = test::ModelTest;

TEST_F(ModelTexts, TimesLevelsAndEffects) {
    const auto levelOfTier = [](int tier) {
        const EquipPtr equip = Gear(EquipRarity::rare, 30);
        equip->equipStrengthLevel = tier;
        return GameModel::ShowEquipLevel(*equip);
    };
    // Hours wrap at a day, so 90000 seconds, 25 hours, read 01:00:00, while minutes run on past
    // 60. Plus signs start at tier 9. The format counts for Dodge, but Hit and Hp ignore "P1" and
    // print the plain number, to seven digits for a third.
    const std::pair<std::string, const char*> cases[] = {
        {GameModel::GetTime_Hour(3725), "01:02:05"},
        {GameModel::GetTime_Hour(90000), "01:00:00"},
        {GameModel::GetTime_Minute(3725), "62:05"},
        {GameModel::GetTime_Minute(5), "00:05"},
        {levelOfTier(1), "Lv.30"},
        {levelOfTier(8), "Lv.30"},
        {levelOfTier(9), "Lv.30+"},
        {levelOfTier(10), "Lv.30++"},
        {levelOfTier(12), "Lv.30+++"},
        {GameModel::GetEffectStr(EquipEffectType::Dodge, 0.256f, "f1"), "0.3"},
        {GameModel::GetEffectStr(EquipEffectType::Hit, 20, "P1"), "20"},
        {GameModel::GetEffectStr(EquipEffectType::Hp, 12.5f, "P1"), "12.5"},
        {GameModel::GetEffectStr(EquipEffectType::Hp, 1.0f / 3, "P1"), "0.3333333"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(GameModel::GetEquipRarityColor(EquipRarity::rare), Color::Rgb(0x3BE581));
}

TEST_F(ModelTexts, ChallengesCostMoreOnLaterMaps) {
    // The pairs sit on the edges: the cost rises at map 16 and again at map 30.
    for (const auto& [map, tickets] : {std::pair{15, 1}, {16, 2}, {29, 2}, {30, 3}}) {
        EXPECT_EQ(GameModel::GetLevelTickets(map), tickets);
    }
}

TEST_F(ModelTexts, TheFirstSignInWeekShowsUntilTheDayAfterItsLast) {
    // The two lists get different counts for the same day, so the count tells which week's list
    // answered.
    auto& tables = const_cast<RoleConfigCtrl&>(RoleConfigCtrl::Instance());
    tables.signReward1List[2] = {ItemType::coin, 1};
    tables.signReward2List[2] = {ItemType::coin, 2};
    player.curGameTime = "2026-03-10 23:59:59";
    EXPECT_TRUE(model.CheckCanSign());

    player.allSignCount = 7;
    // Same date but almost a day earlier than the current time: the date alone decides, so signing
    // again is refused and the first week's reward stays.
    player.signDates.push_back("2026-03-10 00:00:00");
    EXPECT_FALSE(model.CheckCanSign());
    EXPECT_EQ(model.GetSignReward(2).Count(), 1);

    // One second later it is a new day. The sign count is still 7, yet the second list now
    // answers.
    player.curGameTime = "2026-03-11 00:00:00";
    EXPECT_TRUE(model.CheckCanSign());
    EXPECT_EQ(model.GetSignReward(2).Count(), 2);
}

TEST_F(ModelTexts, ToastsAreReusedOnceTheyHaveFlown) {
    // An empty text makes no toast, as the count of three below confirms.
    model.ShowAlert("");
    model.ShowAlert(std::vector<std::string>{"one", "two", "three"});
    // A copy, because the model's own list empties as the toasts finish.
    const auto first = model.showAlertList;
    ASSERT_EQ(first.size(), 3u);
    ASSERT_TRUE(test::RunUntil([&] { return model.showAlertList.empty(); }, 10));
    EXPECT_FALSE(first[0]->ActiveSelf());

    // Three new toasts have to be the same three objects, switched on again; their order is free.
    for (const char* text : {"four", "five", "six"}) model.ShowAlert(text);
    EXPECT_THAT(model.showAlertList, testing::UnorderedElementsAreArray(first));
    EXPECT_TRUE(first[0]->ActiveSelf());
}

TEST_F(ModelUploads, EachRecordHasItsPairsInOrder) {
    net->identity.cacheUserId = 42;
    player.curChallengeBigLevel = 3;
    player.curChallengeSmallLevel = 7;
    player.intensify = 1;
    player.tickets = 2;
    player.coin = 1234567;
    player.diamond = -4;
    player.firstTime = "2026-03-01 12:00:00";
    // One second short of three days after firstTime, so allTime counts whole days and gives 2.
    DataManager::Instance().lastTime = *DateTime::Parse("2026-03-04 11:59:59");
    // maxLevel comes from the highest hero, not from the one whose score is sent.
    Hero(RoleType::Mage).roleSaveData->level = 9;
    const std::string score = "maxScore_" + std::to_string(Hero().curRoleScore()) + "|";
    // The order of the pairs is part of the expected text. The advert record below carries similar
    // pairs in an order of its own.
    const std::string progress = "maxLevel_9|" + score + "curLevel_3-7|intensify_1|tickets_2|coin_1234567|diamond_-4|";

    model.NormalUpload("new5");
    model.Upload_loadingend();
    model.Upload_offline();
    model.ADUpload("adgold", 6);
    model.FirstUploadData();

    const std::pair<std::string, std::string> expected[] = {
        {"new5", progress},
        {"loadingend", "allTime_2|" + progress},
        {"offline", "allTime_2|" + progress},
        {"adgold", "curLevel_3-7|" + score + "succAD_6|tickets_2|intensify_1|coin_1234567|diamond_-4|"},
        {"firstonline", "deviceModel_" + Device::ModelName() + "|platform_Linux|country_" + Device::Region() + "|"},
    };
    ASSERT_EQ(net->uploads.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(std::pair(net->uploads[i].contentType, net->uploads[i].content), expected[i]);
        // The id is taken from the network identity set at the top.
        EXPECT_EQ(net->uploads[i].userId, 42);
    }
}

TEST_F(ModelUploads, ThePlayersDataGoesUpOnlyAfterTheServersHasArrived) {
    player.coin = 987654;
    model.SendPlayerData();
    EXPECT_TRUE(net->playerCopies.empty());
    // Until this flag is set SendPlayerData sends nothing, so local data cannot replace the
    // server's before that has arrived.
    model.isLoadingOver = true;
    model.SendPlayerData();
    EXPECT_THAT(net->playerCopies, testing::ElementsAre(testing::HasSubstr("987654")));
}

}  // namespace
