/*
 * Turns values of the model into the texts and colours that the player sees: clock times,
 * equipment effects, equipment levels and rarities. The functions keep no state and depend only on
 * their arguments and on fixed tables. The rarity tables are read with a range check, so a rarity
 * without an entry throws.
 */
#include <fmt/core.h>

#include <algorithm>

#include "framework/core/TextFormat.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/PlainNumber.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
// The tiers above that of level-70 equipment share its level, and are told apart by pluses.
constexpr std::array kLevelFormats{"Lv.{0}", "Lv.{0}+", "Lv.{0}++", "Lv.{0}+++"};

// A text that does not parse gives a fully transparent colour instead of an error.
Color HtmlColor(const char* text) {
    return Color::Parse(text).value_or(Color{0, 0, 0, 0});
}

}  // namespace

// Whole days drop out: 90061 seconds, a day and 3661 seconds, read "01:01:01".
std::string GameModel::GetTime_Hour(int seconds) {
    const auto hours = seconds % DateTime::kSecondsPerDay / kSecondsPerHour;
    return Format("{0:D2}:{1}", hours, GetTime_Minute(seconds % kSecondsPerHour));
}

// Minutes do not wrap at the hour, so 3700 seconds read "61:40". GetTime_Hour therefore passes in
// only what is left of the last hour.
std::string GameModel::GetTime_Minute(int seconds) {
    return Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string GameModel::GetEquipEffectTypeStr(EquipEffectType type) {
    switch (type) {
        case EquipEffectType::Hp: return "Hp";
        case EquipEffectType::PhysicalAttack: return "Physical Attack";
        case EquipEffectType::SpellAttack: return "Spell Attack";
        case EquipEffectType::PhysicalResistance: return "Physical Resistance";
        case EquipEffectType::SpellsResistance: return "Spells Resistance";
        case EquipEffectType::CriticalStrike: return "Critical Strike";
        case EquipEffectType::Hit: return "Hit Rate";
        case EquipEffectType::Haste: return "Haste";
        case EquipEffectType::Dodge: return "Dodge";
        case EquipEffectType::HPRevert: return "HP Revert";
        default: return {};
    }
}

// The caller's format applies to these four types alone; for the rest it is ignored and the plain
// number is shown.
std::string GameModel::GetEffectStr(EquipEffectType type, float value, std::string_view format) {
    switch (type) {
        case EquipEffectType::PhysicalResistance:
        case EquipEffectType::SpellsResistance:
        case EquipEffectType::CriticalStrike:
        case EquipEffectType::Dodge: return FormatArg(value).ToString(format);
        default: return PlainNumber(value);
    }
}

std::string GameModel::ShowEquipLevel(const EquipData& equip) {
    const int mostPluses = static_cast<int>(kLevelFormats.size()) - 1;
    // The clamp keeps the index inside kLevelFormats. Two tiers above level 70 give two pluses,
    // lower tiers give none, and anything beyond three stays at three.
    const int pluses = std::clamp(equip.equipStrengthLevel - StaticData::lv70EquipStrengthLevel, 0, mostPluses);
    return Format(kLevelFormats[pluses], equip.useLevel);
}

Color GameModel::GetEquipRarityColor(EquipRarity rarity) {
    return HtmlColor(equipRarityColors.at(ToIndex(rarity)));
}

Color GameModel::GetEffectRarity(EffectRarity rarity) {
    return HtmlColor(equipEffectRarityColors.at(ToIndex(rarity)));
}
