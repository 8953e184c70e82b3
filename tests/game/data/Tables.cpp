/*
 * Writes small config tables for tests, in which a row names only the cells it cares about.
 * WriteRows lays the cells out in the order of the title line, and WriteTable puts the text where
 * the game's config assets are read.
 */
#include "tests/game/data/Tables.h"

#include <fmt/format.h>

#include "engine/data/Text.h"
#include "tests/support/Test.h"

namespace test {
namespace {

void WriteRows(const std::string& fileName, const std::string& titles, const std::vector<Cells>& rows) {
    std::string text = titles + "\n";
    for (const Cells& row : rows) {
        std::vector<std::string> cells;
        // Missing cells become 0, text columns included: titles "a,b" with only b set to 5 give
        // the line "0,5". A key that matches no title is dropped silently, and a comma inside a
        // value would shift the columns behind it.
        for (const std::string& title : Text::Split(titles, ','))
            cells.push_back(row.contains(title) ? row.at(title) : "0");
        text += fmt::format("{}\n", fmt::join(cells, ","));
    }
    WriteTable(fileName, text);
}

}  // namespace

void WriteTable(const std::string& fileName, const std::string& text) {
    WriteContent("AssetBundles/config/Assets/Config/" + fileName, text);
}

void WriteEquipTable(const std::vector<Cells>& rows) {
    WriteRows(
        "BaseEquipConfig.csv",
        "name,spriteName,suitTypeName,equipType,equipPartType,roleType,useLevel,equipLevel2,equipRarities,addMaxHp,"
        "addPhysicalAttack,addSpellAttack,addPhysicalResistance,addSpellsResistance,addMaxHp_extra,addCriticalStrike,"
        "addHitRate,addQuickness,addDodge,addPhysicalResistance_extra,addSpellsResistance_extra,addHPRevert,"
        "addPhysicalAttack_extra,addSpellAttack_extra",
        rows);
    // Only the title line, so equipment tests run without any suits.
    WriteTable("SuitConfig.csv", "suitName,number,effect,value,str\n");
}

void WriteMonsterTable(const std::vector<Cells>& rows) {
    WriteRows(
        "BaseMonsterConfig.csv",
        "bigLevel,smallLevel,name,spineName,spinSkinName,monsterType,cd,attacktype,monsterLevel,hp,attack,attackSpeed,"
        "gemProbability,gemlevel,equipProbability_Num,equipNames,equipProbability_Name,equipProbability_Quality,"
        "equipProbability_Quality2,skillDebris,coin,exp,skill",
        rows);
}

}  // namespace test
