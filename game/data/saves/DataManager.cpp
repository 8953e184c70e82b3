/*
 * Holds the player's progress and the device's local data, and moves both between memory and their
 * two files. At start each file is read or replaced, missing lists are filled with defaults, and
 * the saved equipment and heroes are turned into the live objects used in play. Saving goes the
 * other way: the live objects are first written back into the save records, which are then checked
 * and stored as text. A change to live equipment therefore reaches a file only after
 * UseDataToSaveData has run.
 */
#include "game/data/saves/DataManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Files.h"
#include "framework/services/utility/File.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/SaveRules.h"
#include "game/data/saves/SaveText.h"

namespace {

namespace File = Corvane::Utility::File;

// A file that is missing, empty or unreadable is replaced by a new record at once.
template <class Record>
Record LoadOrReplace(const std::string& fileName, Record (*read)(std::string_view)) {
    const std::string text = File::ReadFileAllTextFromRootDict(fileName);
    try {
        if (!text.empty()) return read(text);
    } catch (const SaveText::Unreadable& error) {
        // The unreadable file is set aside before the new record is written under the same name,
        // which would otherwise destroy what could still be recovered from it.
        const std::string kept = Files::SetAside(File::RootDictPath(fileName));
        Console::Warning(fmt::format("{} cannot be read ({}) and is kept as {}", fileName, error.what(), kept));
    }
    // Both an empty text and an unreadable one end up here. The new record is still bare;
    // OninitClass fills in its lists later.
    Record fresh;
    File::WriteFileAllTextToRootDict(fileName, SaveText::Write(fresh));
    return fresh;
}

// A record that the next start would refuse must not replace the last sound one, on the device or on the server.
template <class Record>
std::string SoundText(const Record& record) {
    SaveRules::Check(record);
    return SaveText::Write(record);
}

std::vector<int> Zeros(int count) {
    return std::vector<int>(count);
}

std::vector<int> OnlyFirstSet(int count) {
    std::vector<int> flags = Zeros(count);
    // The count must be at least 1, since front() on an empty vector is undefined. A count of 4
    // gives 1, 0, 0, 0.
    flags.front() = 1;
    return flags;
}

}  // namespace

DataManager& DataManager::Instance() {
    // The constructor runs inside this initialization, so code it reaches, such as EquipCtrl, must
    // not call Instance itself: entering it again before it finishes is undefined behaviour.
    static DataManager instance;
    return instance;
}

DataManager::DataManager() {
    ReadPlayerData();
    ReadLocalData();
    // This must be noted before OninitClass, which fills bigBossStatus and so wipes out the sign
    // that the local file was new.
    const bool localDataIsBlank = localData.bigBossStatus.IsNull();
    OninitClass();
    // The guides expect a beginner's bag and heroes, so a veteran who lost only that file could not get past them.
    if (localDataIsBlank && playerData.curChallengeBigLevel > 1) HelpIsOver();
}

void DataManager::ReadPlayerData() {
    // A repeated call does nothing, so it cannot overwrite unsaved progress with the older file.
    if (playerDataRead) return;
    playerData = LoadOrReplace(playerDataKey, SaveText::ReadPlayerData);
    playerDataRead = true;
    // A time that cannot be parsed becomes a default DateTime and does not stop the start.
    lastTime = DateTime::Parse(playerData.curGameTime).value_or(DateTime{});
}

void DataManager::ReadLocalData() {
    if (localDataRead) return;
    localData = LoadOrReplace(localDataKey, SaveText::ReadLocalData);
    localDataRead = true;
}

void DataManager::Save() {
    // The live equipment and heroes go into the records first, or the files would receive their
    // state from the previous conversion.
    UseDataToSaveData();
    SavePlayerData();
    SaveLoaclData();
}

void DataManager::SavePlayerData() const {
    // The text is built and checked before the file is touched, so an exception from the check
    // leaves the former save in place. This does not refresh the record from the live objects;
    // Save does that first.
    File::WriteFileAllTextToRootDict(playerDataKey, SoundText(playerData));
}

void DataManager::SaveLoaclData() const {
    File::WriteFileAllTextToRootDict(localDataKey, SoundText(localData));
}

std::string DataManager::GetPlayerJson() {
    // The records are brought up to date here as well, so the text matches the current bag and
    // heroes even if nothing was saved just before.
    UseDataToSaveData();
    return SoundText(playerData);
}

void DataManager::UseDataToSaveData() {
    playerData.bagSaveEquips = EquipCtrl::EquipDataToSaveEquipData(bagEquipData);
    playerData.artifactSaveEquips = EquipCtrl::EquipDataToSaveEquipData(artifactEquips);
    RoleDataDicToRoleSaveDatas();
}

void DataManager::OninitClass() {
    // The lists are filled first because the steps below depend on them: the formation is matched
    // against hadNewRoleTween, and the bag is rebuilt from bagSaveEquips, which may just have
    // received the first gifts.
    FillInPlayerData();
    FillInLocalData();
    MatchFormationToOwnedHeroes();

    bagEquipData = EquipCtrl::Instance().SaveEquipDataToEquipData(playerData.bagSaveEquips);
    artifactEquips = EquipCtrl::Instance().SaveEquipDataToEquipData(playerData.artifactSaveEquips);
    // Null marks a player whose heroes were never saved. They get their starting equipment, which
    // is put into the record at once; otherwise the record is the source and the live heroes are
    // rebuilt from it.
    if (playerData.roleSaveDatas.IsNull()) {
        OninitUsedEquipment();
        RoleDataDicToRoleSaveDatas();
    } else {
        RoleSaveDatasToRoleDataDic();
    }
}

void DataManager::FillInPlayerData() {
    if (playerData.bagSaveEquips.IsNull()) {
        const EquipCtrl& equips = EquipCtrl::Instance();
        const std::vector gifts{equips.GetFirstEquips(StaticData::firstHelpEquipName1),
                                equips.GetFirstEquips(StaticData::firstHelpEquipName2)};
        // The gifts are stored in their saved form because OninitClass builds the live bag from
        // this list straight afterwards.
        playerData.bagSaveEquips = EquipCtrl::EquipDataToSaveEquipData(gifts);
    }
    playerData.artifactSaveEquips.FillIn();
    playerData.onlineLoad.FillIn(Zeros(SaveRules::kOnlineMarks));
    playerData.gemDatas.FillIn();
    NameGemsAfterTheTable();
    playerData.hadNewRoleTween.FillIn(OnlyFirstSet(StaticData::maxRoleCount));
    // Skill ids count from 1. try_emplace adds a zero just where an id is missing, so shards
    // already collected keep their count.
    for (int skillId = 1; skillId <= SaveRules::kHeroSkills; ++skillId) playerData.skillDebris.try_emplace(skillId, 0);
    playerData.signDates.FillIn();
    playerData.hadSignReward2StatuList.FillIn(Zeros(SaveRules::kSignMilestones));
    playerData.roleCloaks.FillIn(Zeros(StaticData::maxRoleCount));
    playerData.roleArtifactexp.FillIn(Zeros(StaticData::maxRoleCount));
    playerData.roleArtifactLevel.FillIn(Zeros(StaticData::maxRoleCount));
}

// A gem is saved with its name, and the table may have renamed it since.
void DataManager::NameGemsAfterTheTable() {
    const auto& table = EquipCtrl::Instance().allGems;
    for (GemData& gem : playerData.gemDatas) {
        // A gem whose type or level is not in the table keeps the names it was saved with.
        const auto ofType = table.find(gem.gemType);
        if (ofType == table.end()) continue;
        const auto row = std::ranges::find(ofType->second, gem.gemLevel, &GemData::gemLevel);
        if (row == ofType->second.end()) continue;
        // Just the two names are refreshed; the gem's effect and its count stay as saved.
        gem.gemName = row->gemName;
        gem.spriteName = row->spriteName;
    }
}

void DataManager::FillInLocalData() {
    localData.bigBossStatus.FillIn(OnlyFirstSet(StaticData::maxPassLevel));
    localData.hadBigBossBoxRewards.FillIn(Zeros(StaticData::maxMazeBossLevel));
    localData.levelFreeCount.FillIn(Zeros(StaticData::maxPassLevel));
    localData.shopItemStatus.FillIn(Zeros(StaticData::maxShopItemCount));
    localData.shopEquipData.FillIn();
    const std::vector<int> listOrder(SaveRules::kSkillListOrder.begin(), SaveRules::kSkillListOrder.end());
    // The heroes start with the same skill order, each in a list of its own, so one can be
    // rearranged without changing the others.
    localData.skillPrioritys.FillIn(std::vector(StaticData::maxRoleCount, listOrder));
    localData.hadBuffs.FillIn(Zeros(SaveRules::kAdvertBonuses));
    localData.typeADCountList.FillIn(Zeros(SaveRules::kAdvertBonuses));
    localData.typeADBuffTimeList.FillIn(Zeros(SaveRules::kAdvertBonuses));
}

// The formation lives in one file and the owned heroes in the other, so a merge or a lost file can set them apart.
void DataManager::MatchFormationToOwnedHeroes() {
    std::vector<RoleType> front;
    std::vector<RoleType> back;
    for (const RoleType hero : kRoleTypes) {
        // The enum order decides the row: owned heroes up to and including Priest stand in front,
        // later ones at the back. Reordering RoleType would change the default formation.
        if (playerData.hadNewRoleTween.at(ToIndex(hero)) == 1)
            (hero <= RoleType::Priest ? front : back).push_back(hero);
    }
    // The default rows serve a file that has no formation yet; roleTypes2 is the front and
    // roleTypes1 the back.
    localData.roleTypes2.FillIn(front);
    localData.roleTypes1.FillIn(back);

    // The ownership mark, 0 or 1, doubles as the number of places a hero should take. An owned
    // hero listed twice gives 2 against 1, one left out gives 0 against 1, and a hero not owned
    // but listed gives 1 against 0; each is a mismatch.
    const auto standsAsOftenAsOwned = [this](RoleType hero) {
        return std::ranges::count(localData.roleTypes1, hero) + std::ranges::count(localData.roleTypes2, hero) ==
               playerData.hadNewRoleTween.at(ToIndex(hero));
    };
    // Which row a hero stands in is not compared, so a player's own arrangement survives. A single
    // mismatch resets both rows to the default.
    if (std::ranges::all_of(kRoleTypes, standsAsOftenAsOwned)) return;
    localData.roleTypes2 = front;
    localData.roleTypes1 = back;
}
