/*
 * Both save records are turned into JSON text and back here, driven by the member lists below. A
 * member that is not in its list is neither written nor read, so a new field needs an entry there
 * as well as in its struct. Reading parses the text, makes sure that a record came out, and checks
 * it against SaveRules. Bad JSON, an absent record and a broken rule all leave as
 * SaveText::Unreadable, so callers have one type to catch. Writing checks nothing.
 */
#include "game/data/saves/SaveText.h"

#include "framework/services/utility/Serialization.h"
#include "game/data/saves/SaveRules.h"

// These lists are the file format: the members' names and their order.
BOOST_DESCRIBE_STRUCT(EquipEffect, (), (effectRarity, equipEffectType, addCount, maxCount, mul))
BOOST_DESCRIBE_STRUCT(GemData, (), (gemType, gemLevel, hadCount, gemName, spriteName, equipEffect))
BOOST_DESCRIBE_STRUCT(EquipKind, (),
                      (name, suitTypeNames, spriteName, equipPartType, roleType, equipType, useLevel,
                       equipStrengthLevel))
BOOST_DESCRIBE_STRUCT(EquipData, (EquipKind), (equipRarity, gemDatas, baseEquipEffects, extraEquipEffects))
BOOST_DESCRIBE_STRUCT(EquipSaveData, (), (sn, eqr, muls, et, efr))
BOOST_DESCRIBE_STRUCT(RoleSaveData, (), (lv, exp, useSkinIndex, part_Equip, part_Level, skillLevels))
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (firstTime, onlineTime, onlineLoad, curGameTime, coin, intensify, diamond, tickets, allSignCount,
                       signDates, hadSignReward2StatuList, isBossFail, curChallengeSmallLevel, curChallengeBigLevel,
                       isPasssAllLevel, curSceneStartTween, hadNewRoleTween, gemDatas, roleSaveDatas, skillDebris,
                       bagSaveEquips, artifactSaveEquips, hadCardCount, buyBagCount, succADCount, curADCount,
                       roleCloaks, roleArtifactLevel, roleArtifactexp))
BOOST_DESCRIBE_STRUCT(LocalData, (),
                      (audioEffectIsOpen, audioBgmIsOpen, visratorIsOpen, hadSignPanel, noviceGuide1, noviceGuide2_3,
                       noviceGuide4, noviceGuide5, noviceGuide7, noviceGuide8, noviceGuide9_1, noviceGuide9_2,
                       noviceGuide10, noviceGuide11, noviceGuide12, noviceGuide13, freeADDiamond, freeADCoin,
                       freeADTickets, levelFreeCount, shopItemStatus, skillIsFree, shopEquipData, quickBattleCount,
                       hadBuffs, typeADCountList, typeADBuffTimeList, shopFreeRefreshADCount, shopItemNextTime,
                       shopFreeCardADCount, isAlldecomposeLevel, decomposeEquipLevel, decomposeEquipQuality, roleTypes1,
                       roleTypes2, playerBossBoxIndex, hadBigBossBoxRewards, bigBossStatus, diamond10Count,
                       skillPrioritys))

namespace {

namespace Serialization = Corvane::Utility::Serialization;

// Shared by both kinds of record; the type picks the member list and the matching Check.
template <class Record>
Record Read(std::string_view json) {
    // Declared outside the try block, so that the record outlives it and the checks below stay out
    // of the catch.
    std::optional<Record> record;
    try {
        record = Serialization::Deserialize_Json_ContentOnly<Record>(json);
    } catch (const Json::Error& error) {
        // Translated because callers such as the merge of the server's copy catch only Unreadable;
        // a Json::Error would pass them by.
        throw SaveText::Unreadable(error.what());
    }
    // Parsing can succeed and still yield nothing, so this is tested before the record is used.
    if (!record) throw SaveText::Unreadable("the text holds no record");
    // Must come before the return, so that no caller gets a record with impossible indexes.
    // Missing lists are still missing afterwards.
    SaveRules::Check(*record);
    return *std::move(record);
}

}  // namespace

// Writes the record exactly as it stands. Heroes and equipment changed during play must be copied
// into it first, or their old state is written.
std::string SaveText::Write(const PlayerData& data) {
    return Serialization::Serialize_Json_ContentOnly(data);
}

std::string SaveText::Write(const LocalData& data) {
    return Serialization::Serialize_Json_ContentOnly(data);
}

PlayerData SaveText::ReadPlayerData(std::string_view json) {
    return Read<PlayerData>(json);
}

LocalData SaveText::ReadLocalData(std::string_view json) {
    return Read<LocalData>(json);
}
