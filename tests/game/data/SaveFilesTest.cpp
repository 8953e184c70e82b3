/*
 * Checks how DataManager loads, repairs and writes the player and local records, and which texts
 * SaveText refuses. Most tests store a text, construct a DataManager, which reads both files as it
 * is built, and look at the result in memory or on disk. What load repairs (unknown items, a wrong
 * formation) is kept apart from what makes a whole record unreadable (wrong lengths, values out of
 * range). The first two tests need a store without saves.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/data/Files.h"
#include "framework/services/utility/File.h"
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveText.h"
#include "tests/support/Test.h"

using namespace testing;
using enum RoleType;
namespace File = Corvane::Utility::File;

namespace {

constexpr const char* kPlayer = "PlayerData.json";
constexpr const char* kLocal = "LocalData.json";

std::string Stored(const std::string& fileName) {
    return File::ReadFileAllTextFromRootDict(fileName);
}

void Store(const std::string& fileName, const std::string& text) {
    File::WriteFileAllTextToRootDict(fileName, text);
}

// Five heroes: the one with these members, and four at level 1.
std::string WithSoldier(const std::string& members) {
    // Five entries are needed because a list with a single hero is itself refused as unreadable,
    // which would hide the member under test. The first entry is read back as the Soldier's.
    return R"({"roleSaveDatas":[{)" + members + R"(},{"lv":1},{"lv":1},{"lv":1},{"lv":1}]})";
}

TEST(SaveFiles, AFirstStartWritesTheBareRecords) {
    const DataManager data;
    // Reads the raw bytes so that the byte order mark is part of the comparison. Stored gives the
    // text without it, which is why the local record below can be expected to start with its
    // brace.
    EXPECT_EQ(
        Files::Read(File::RootDictPath(kPlayer)),
        "\xEF\xBB\xBF"
        R"({"firstTime":null,"onlineTime":0,"onlineLoad":null,"curGameTime":"","coin":0,"intensify":0,"diamond":0,)"
        R"("tickets":0,"allSignCount":0,"signDates":[],"hadSignReward2StatuList":null,"isBossFail":0,)"
        R"("curChallengeSmallLevel":1,"curChallengeBigLevel":1,"isPasssAllLevel":0,"curSceneStartTween":0,)"
        R"("hadNewRoleTween":null,"gemDatas":null,"roleSaveDatas":null,"skillDebris":null,"bagSaveEquips":null,)"
        R"("artifactSaveEquips":null,"hadCardCount":0,"buyBagCount":0,"succADCount":0,"curADCount":0,)"
        R"("roleCloaks":null,"roleArtifactLevel":null,"roleArtifactexp":null})");
    EXPECT_THAT(
        Stored(kLocal),
        AllOf(StartsWith(R"({"audioEffectIsOpen":1,"audioBgmIsOpen":1,"visratorIsOpen":1,)"),
              HasSubstr(
                  R"("isAlldecomposeLevel":1,"decomposeEquipLevel":0,"decomposeEquipQuality":-1,"roleTypes1":null)"),
              EndsWith(R"("diamond10Count":0,"skillPrioritys":null})")));
}

TEST(SaveFiles, ANewPlayerIsFilledIn) {
    DataManager data;
    // The starting gifts and the five heroes exist in memory right after construction, although
    // the record behind them holds only nulls.
    EXPECT_THAT(data.bagEquipData, ElementsAre(Pointee(Field(&EquipData::spriteName, "tbk00wq1")),
                                               Pointee(Field(&EquipData::spriteName, "tbk00xiong1"))));
    EXPECT_THAT(data.curRoleDataDic, SizeIs(5));
    EXPECT_EQ(data.curRoleDataDic.at(Mage)->level, 1);
    // Exactly one of the 36 entries is 1, and the next check pins it to the first place.
    EXPECT_THAT(data.localData.bigBossStatus, AllOf(SizeIs(36), Contains(1).Times(1)));
    EXPECT_EQ(data.localData.bigBossStatus.front(), 1);
    EXPECT_THAT(data.localData.skillPrioritys, AllOf(SizeIs(5), Each(ElementsAre(0, 1, 2, 3, 4))));

    // The weapon is the seventh of the eight parts, so the saved list below has six nulls, the
    // equipment and one more null.
    data.curRoleDataDic.at(Soldier)->curRoleEquips_Base.at(EquipPartType::weapon) = data.bagEquipData.at(0);
    data.Save();
    // Once a new player has been filled in and saved, no list of the local record may still be
    // null. The one owned hero, number 0, stands in the second formation row.
    EXPECT_THAT(Stored(kLocal), AllOf(HasSubstr(R"("roleTypes1":[],"roleTypes2":[0])"), Not(HasSubstr("null"))));
    EXPECT_THAT(Stored(kPlayer),
                AllOf(HasSubstr(R"("hadNewRoleTween":[1,0,0,0,0],"gemDatas":[])"),
                      HasSubstr(R"("part_Equip":[null,null,null,null,null,null,{"sn":"tbk00wq1","eqr":2,"muls":[47,)"),
                      HasSubstr(R"(},null],"part_Level":[0,0,0,0,0,0,0,0],"skillLevels":[])"),
                      HasSubstr(R"("skillDebris":{"1":0,"2":0,)"), HasSubstr(R"("25":0},)")));
}

TEST(SaveFiles, AnOlderSaveKeepsWhatItHas) {
    // The unknown member has to be skipped without spoiling the rest. Big level 37 is the highest
    // that loads, since 38 is refused as unreadable. The bag is present but empty, which must not
    // be mistaken for the null of a new player.
    Store(
        kPlayer,
        R"({"coin":7,"unknown":[1],"curGameTime":"2026-03-01 10:00:00","bagSaveEquips":[],"curChallengeBigLevel":37})");
    Store(kLocal, R"({"audioBgmIsOpen":0})");
    const DataManager data;
    EXPECT_EQ(data.playerData.coin, 7);
    EXPECT_EQ(data.lastTime.ToString(), "2026-03-01 10:00:00");
    EXPECT_THAT(data.bagEquipData, IsEmpty()) << "an emptied bag gets no second gift";
    EXPECT_EQ(data.localData.audioBgmIsOpen, 0);
    EXPECT_THAT(data.localData.skillPrioritys, SizeIs(5));
}

TEST(SaveFiles, WhatHasLeftTheTablesIsDropped) {
    std::string text = WithSoldier(
        R"("lv":4,"useSkinIndex":99,"skillLevels":[3,0],"part_Equip":[{"sn":"gone"},null,null,null,null,null,null,null])");
    // Position 1 is just behind the opening brace, so the bag becomes the first member and its
    // trailing comma joins it to the heroes. Of its three entries one has an unknown name and one
    // is null, which leaves a single piece.
    Store(kPlayer, text.insert(1, R"("bagSaveEquips":[{"sn":"gone"},null,{"sn":"tbk00wq1"}],)"));
    const DataManager data;
    const RoleUseData& soldier = *data.curRoleDataDic.at(Soldier);
    EXPECT_THAT(data.bagEquipData, SizeIs(1));
    // The unknown piece leaves an empty part behind, not a missing one: all eight keys remain.
    EXPECT_THAT(soldier.curRoleEquips_Base, AllOf(SizeIs(8), Each(Pair(_, nullptr))));
    EXPECT_EQ(soldier.level, 4);
    EXPECT_EQ(soldier.curSkinIndex, 0);
    // Saved skill levels go by position and the dictionary by skill id, so the list [3,0] becomes
    // level 3 for skill 1 and level 0 for skill 2.
    EXPECT_THAT(soldier.curSkillDic, ElementsAre(Pair(1, 3), Pair(2, 0)));
}

TEST(SaveFiles, GemsTakeTheirNamesFromTheTable) {
    Store(
        kPlayer,
        R"({"gemDatas":[{"gemType":3,"gemLevel":2,"hadCount":4,"gemName":"Cut Sapphire","spriteName":"Cut Sapphire"},)"
        R"({"gemType":1,"gemLevel":9,"hadCount":1,"gemName":"Odd Stone","spriteName":"Odd Stone"}]})");
    const DataManager data;
    // Gem levels count from 1 and the table rows from 0, so level 2 is found at index 1.
    const GemData& row = EquipCtrl::Instance().allGems.at(GemType::Haste).at(1);
    ASSERT_THAT(data.playerData.gemDatas, SizeIs(2));
    EXPECT_EQ(data.playerData.gemDatas[0].gemName, row.gemName);
    EXPECT_EQ(data.playerData.gemDatas[0].spriteName, row.spriteName);
    EXPECT_EQ(data.playerData.gemDatas[0].hadCount, 4);
    EXPECT_EQ(data.playerData.gemDatas[1].gemName, "Odd Stone") << "a level that the table lacks keeps its name";
}

TEST(SaveFiles, TheFormationHoldsExactlyTheOwnedHeroes) {
    // Heroes 0, 1 and 3 are owned: Soldier, Priest and Mage.
    Store(kPlayer, R"({"hadNewRoleTween":[1,1,0,1,0]})");
    // The four cases are no formation at all, hero 2 placed without being owned, hero 1 owned but
    // not placed, and hero 0 placed twice. Each must end with 0 and 1 in one row and 3 in the
    // other.
    for (const char* rows : {"", R"("roleTypes2":[0,1],"roleTypes1":[2,3])", R"("roleTypes2":[0],"roleTypes1":[3])",
                             R"("roleTypes2":[0,1],"roleTypes1":[3,0])"}) {
        Store(kLocal, std::string("{") + rows + "}");
        const DataManager data;
        EXPECT_THAT(data.localData.roleTypes2, ElementsAre(Soldier, Priest)) << rows;
        EXPECT_THAT(data.localData.roleTypes1, ElementsAre(Mage)) << rows;
    }
    // All three owned heroes are placed once here, so nothing needs mending. The 5 is an empty
    // place and has to stay where it is.
    Store(kLocal, R"({"roleTypes2":[3,5],"roleTypes1":[1,0]})");
    EXPECT_THAT(DataManager().localData.roleTypes2, ElementsAre(Mage, none)) << "the player's own order stays";
}

TEST(SaveFiles, DamagedFilesAreKeptAndNeverOverwriteEachOther) {
    Store(kLocal, R"({"skillIsFree":1})");
    // The first text is cut off and the second is valid JSON but no record; both count as damaged.
    // The second pass finds the first kept file already there and must take the next name, so the
    // earlier copy survives.
    for (const auto& [text, keptAs] :
         {std::pair{"{\"coin\":12", "PlayerData.json.damaged"}, {"null", "PlayerData.json.damaged2"}}) {
        Store(kPlayer, text);
        const DataManager data;
        EXPECT_EQ(Stored(keptAs), text);
        // The damaged text is replaced by the bare record, while the readable local file keeps its
        // value through both passes.
        EXPECT_EQ(Stored(kPlayer), SaveText::Write(PlayerData{}));
        EXPECT_EQ(data.localData.skillIsFree, 1);
    }
}

TEST(SaveFiles, ImpossibleLengthsAndValuesAreUnreadable) {
    // Each text breaks one rule in an otherwise acceptable record. Several sit one step past a
    // limit that MakeLateGame uses: big level 38 against 37, hero level 71 against 70, skill level
    // 31 against 30, cloak 4 against 3, and bag purchases 6 against 5. The number 4000000000 is
    // too large for an int, and February has no 30th day.
    const std::string players[] = {"[]",
                                   R"({"coin":"many"})",
                                   R"({"coin":4000000000})",
                                   R"({"curGameTime":"yesterday"})",
                                   R"({"firstTime":"2026-02-30 00:00:00"})",
                                   R"({"onlineLoad":[]})",
                                   R"({"curChallengeBigLevel":38})",
                                   R"({"curChallengeSmallLevel":0})",
                                   R"({"hadNewRoleTween":[0,1,0,0,0]})",
                                   R"({"roleCloaks":[0,0,0,0,4]})",
                                   R"({"roleArtifactLevel":[0,0,-1,0,0]})",
                                   R"({"buyBagCount":6})",
                                   R"({"skillDebris":{"1":5}})",
                                   R"({"roleSaveDatas":[{"lv":1}]})",
                                   R"({"gemDatas":[{"gemType":6}]})",
                                   R"({"bagSaveEquips":[{"eqr":6}]})",
                                   R"({"artifactSaveEquips":[{"et":[1],"efr":[4]}]})",
                                   R"({"bagSaveEquips":[{"et":[1],"efr":[]}]})",
                                   WithSoldier(R"("lv":71)"),
                                   WithSoldier(R"("lv":1,"part_Level":[0])"),
                                   WithSoldier(R"("lv":1,"part_Equip":[null])"),
                                   WithSoldier(R"("lv":1,"skillLevels":[31])"),
                                   WithSoldier(R"("lv":1,"skillLevels":[0,0,0,0,0,0])")};
    // Calls the reader directly, because DataManager would set the damaged file aside and go on
    // instead of throwing.
    for (const std::string& text : players) EXPECT_THROW(SaveText::ReadPlayerData(text), SaveText::Unreadable) << text;

    // A role number of 5 is an empty formation place, so 6 is the first invalid one. In the last
    // text the first priority row holds 3 twice and lacks 4; a row must hold each of 0 to 4 once.
    for (const char* text :
         {R"({"levelFreeCount":[1]})", R"({"typeADBuffTimeList":[0,0,0,-1]})", R"({"roleTypes1":[6]})",
          R"({"shopEquipData":[null]})", R"({"shopEquipData":[{"equipStrengthLevel":12}]})",
          R"({"playerBossBoxIndex":-1})", R"({"decomposeEquipQuality":6})",
          R"({"skillPrioritys":[[0,1,2,3,3],[0,1,2,3,4],[0,1,2,3,4],[0,1,2,3,4],[0,1,2,3,4]]})"}) {
        EXPECT_THROW(SaveText::ReadLocalData(text), SaveText::Unreadable) << text;
    }
}

// Everything at its limit, in the equipment with the longest saved form.
void MakeLateGame(DataManager& data) {
    const EquipCtrl& equips = EquipCtrl::Instance();
    const auto mythic = [&] { return equips.GetNewEquip(equips.mythicEquips.back()->spriteName, EquipRarity::mythic); };
    PlayerData& player = data.playerData;
    player.firstTime = player.curGameTime = "2026-01-31 23:59:59";
    // The largest int has ten digits, which also makes these fields as long as a positive value
    // can get.
    player.coin = player.diamond = player.intensify = std::numeric_limits<int>::max();
    // A negative ticket count must be storable, as saving throws on a record that could not be
    // loaded again.
    player.tickets = -1;
    player.curChallengeSmallLevel = 13;
    player.buyBagCount = 5;
    player.roleCloaks = {3, 3, 3, 3, 3};
    data.localData.playerBossBoxIndex = 3;
    player.curChallengeBigLevel = 37;
    player.isPasssAllLevel = 1;
    player.hadNewRoleTween = {1, 1, 1, 1, 1};
    player.signDates.assign(7, "2026-01-31 00:00:00");
    for (const auto& [type, gems] : equips.allGems)
        player.gemDatas.insert(player.gemDatas.end(), gems.begin(), gems.end());
    // A full bag, and all that five heroes can take off on top of it.
    for (int i = 0; i < 48 + 5 * 8; ++i) data.bagEquipData.push_back(mythic());
    for (int i = 0; i < 6; ++i) data.artifactEquips.push_back(mythic());
    for (int i = 0; i < 6; ++i) data.localData.shopEquipData.push_back(mythic());
    // All five heroes are owned, so each has to be placed exactly once or loading would change the
    // rows and the texts would differ after the restart. The gap in the middle must survive too.
    data.localData.roleTypes2 = {Mage, none, Assassin};
    data.localData.roleTypes1 = {Priest, Soldier, Archer};
    for (const auto& [type, hero] : data.curRoleDataDic) {
        hero->level = 70;
        hero->curSkinIndex = 2;
        for (auto& [part, equip] : hero->curRoleEquips_Base) equip = mythic();
        // Every part gets a different level, so parts that swap places on the way through the file
        // are noticed. The ring is part 4 and gets 200 - 4 = 196.
        for (auto& [part, level] : hero->curRoleEquips_StrengthenLevel) level = 200 - static_cast<int>(part);
        // Levels differ by skill for the same reason. Skill 25 gets 30, the highest level that
        // loads.
        for (const int id : StaticData::SkillsOf(type)) hero->curSkillDic[id] = id + 5;
    }
}

TEST(SaveFiles, ALateGameSurvivesARestartAndFitsOneUpload) {
    DataManager before;
    MakeLateGame(before);
    before.Save();
    const std::string player = Stored(kPlayer);
    const std::string local = Stored(kLocal);

    // The constructor loads what was just saved. Saving again without a change must give the same
    // two texts, so loading neither loses nor repairs anything in a valid record.
    DataManager after;
    after.Save();
    EXPECT_EQ(Stored(kPlayer), player);
    EXPECT_EQ(Stored(kLocal), local);
    EXPECT_EQ(after.GetPlayerJson(), player);
    // Compares the equipment itself through the pointers, since the loaded pieces are other
    // objects.
    EXPECT_EQ(*after.bagEquipData.back(), *before.bagEquipData.back());
    EXPECT_EQ(*after.localData.shopEquipData.at(5), *before.localData.shopEquipData.at(5));
    EXPECT_EQ(after.curRoleDataDic.at(Priest)->curSkillDic.at(25), 30);
    EXPECT_EQ(after.curRoleDataDic.at(Mage)->curRoleEquips_StrengthenLevel.at(EquipPartType::ring), 196);

    // In the upload the text is a JSON string, so each quote takes two bytes.
    constexpr int kFrameLength = 32764;
    // Room left for the rest of the message around the player text.
    constexpr int kEnvelope = 200;
    // Adding the number of quotes gives the escaped length: {"coin":5} has 10 characters and two
    // quotes, so it counts as 12.
    EXPECT_LT(std::ssize(player) + std::ranges::count(player, '"') + kEnvelope, kFrameLength);
}

TEST(SaveFiles, ARecordThatCouldNotBeLoadedAgainReplacesNothing) {
    DataManager data;
    data.playerData.coin = 5;
    data.Save();
    // A small level of 0 is one of the values the reader refuses. Save has to notice this before
    // it touches the file, so that the record with 5 coins is still there for the next start.
    data.playerData.curChallengeSmallLevel = 0;
    EXPECT_THROW(data.Save(), SaveText::Unreadable);
    EXPECT_THROW(data.GetPlayerJson(), SaveText::Unreadable);
    EXPECT_EQ(DataManager().playerData.coin, 5);
}

TEST(SaveFiles, AVeteranWhoLostOnlyTheLocalDataIsNotGuidedAgain) {
    for (const int map : {1, 2}) {
        Store(kPlayer, R"({"curChallengeBigLevel":)" + std::to_string(map) + "}");
        // The local record is lost and starts from its defaults, so the guide's state has to come
        // from the player record: big level 1 leaves it at 0, and big level 2 marks it as done.
        Store(kLocal, "garbage");
        EXPECT_EQ(DataManager().localData.noviceGuide2_3, map == 1 ? 0 : 1);
    }
}

}  // namespace
