/*
 * Shows one suit of an equipment: a heading with the count, a line for each piece and a text with
 * the bonuses. The hero's worn equipment is matched to the suit by name, and one count serves both
 * the heading and the bonuses. Heights are set from the inside out, first the pieces, then the
 * bonus text and last the whole node, since the last is measured from its content.
 */
#include "screens/hero/equipment/ShowEquipSuit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "screens/hero/equipment/CardLayout.h"

REGISTER_COMPONENT(ShowEquipSuit, Component, partName, equipNameTextParent, suitText)

namespace {

constexpr Color kWorn = Color::Rgb(0xFFECB3);
constexpr Color kMissing = Color::Rgb(0x7e7775);
constexpr const char* kReachedBonus = "<color=#118357>    Suit({0}): {1}</color>";
constexpr const char* kUnreachedBonus = "<color=#7e7775>    Suit({0}): {1}</color>";
constexpr float kPieceHeight = 34;
constexpr float kBonusLineHeight = 40;

}  // namespace

void ShowEquipSuit::SetData(int suitIndex, RoleType hero, const EquipData& equip) {
    // `suitIndex` must lie within the equipment's suitTypeNames, because at() throws otherwise.
    const SuitData& suit = EquipCtrl::Instance().GetSuitEquipConfig(equip.suitTypeNames.at(suitIndex));
    const Worn& worn = GameModel::Instance().GetRoleData(hero)->curUseEquips();
    const int count = GetSuitCount(worn, suit.allEquipNames);
    partName->text = Format("{0} ({1}/{2})", suit.suitName, count, suit.allEquipNames.size());
    ShowPieces(suit, worn);
    ShowBonuses(suit, count);
    CardLayout::SetHeight(*GetNode(), CardLayout::ContentHeight(*GetNode()));
}

void ShowEquipSuit::ShowPieces(const SuitData& suit, const Worn& worn) {
    const auto& pieces = suit.allEquipNames;
    for (int i = 0; i < equipNameTextParent->ChildCount(); ++i) {
        const Ref<Node> line = equipNameTextParent->Child(i);
        line->SetActive(i < std::ssize(pieces));
        if (!line->ActiveSelf()) continue;
        Label& label = *line->Child(0)->Get<Label>();
        label.text = pieces[i];
        label.color = HadSuitEquip(pieces[i], worn) ? kWorn : kMissing;
    }
    // The height follows the number of pieces, not of children: 4 pieces give 4 * 34 = 136.
    CardLayout::SetHeight(*equipNameTextParent, kPieceHeight * static_cast<float>(pieces.size()));
}

void ShowEquipSuit::ShowBonuses(const SuitData& suit, int wornCount) {
    std::string text;
    for (const SuitBase_One& bonus : suit.suitBase_Ones) {
        if (!text.empty()) text += '\n';
        // With 3 pieces worn, a bonus that needs 2 is written as reached and one that needs 4 as
        // unreached.
        text += Format(wornCount >= bonus.needCount ? kReachedBonus : kUnreachedBonus, bonus.needCount,
                       bonus.skilldescribe);
    }
    suitText->text = std::move(text);
    // On a narrow card a long bonus wraps.
    const float lines = std::round(suitText->PreferredSize().y / kBonusLineHeight);
    // The measured height is rounded to whole lines: 85 / 40 is 2.125, so 2 lines and a height of
    // 80.
    CardLayout::SetHeight(*suitText->GetNode(), kBonusLineHeight * lines);
}

int ShowEquipSuit::GetSuitCount(const Worn& worn, const std::vector<std::string>& pieces) {
    // It counts entries of the suit and not worn slots, so the same piece in two slots counts
    // once.
    return static_cast<int>(
        std::ranges::count_if(pieces, [&](const auto& piece) { return HadSuitEquip(piece, worn); }));
}

bool ShowEquipSuit::HadSuitEquip(const std::string& piece, const Worn& worn) {
    // An empty slot holds null and must be passed over before its name is read.
    return std::ranges::any_of(worn, [&](const auto& slot) { return slot.second && slot.second->name == piece; });
}
