#pragma once

#include "game/data/StaticData.h"

struct LocalData;
struct PlayerData;

// The lengths and ranges that a save keeps to. The game indexes by them, so a save is checked before it is used.
namespace SaveRules {

inline constexpr int kOnlineMarks = 6;
inline constexpr int kAdvertBonuses = ToIndex(GameTimeType::shop);
inline constexpr int kSignMilestones = StaticData::reward2Indexs.size();
inline constexpr int kEquipSlots = ToIndex(EquipPartType::none);
inline constexpr int kTiers = 11;
// The cast order that a hero starts with.
inline constexpr std::array kSkillListOrder{0, 1, 2, 3, 4};
// Their ids count from 1.
inline constexpr int kHeroSkills = StaticData::maxRoleCount * StaticData::roleMaxSkillCount;

// These throw SaveText::Unreadable, naming the member. A list that is missing passes: it will be filled in.
void Check(const PlayerData& data);
void Check(const LocalData& data);

}  // namespace SaveRules
