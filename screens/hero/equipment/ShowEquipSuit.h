#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/data/equipment/SuitData.h"

class Label;

// A suit on an equipment card: its pieces and its bonuses, lit as far as the hero wears them.
class ShowEquipSuit : public Component {
public:
    using Worn = std::map<EquipPartType, EquipPtr>;

    void SetData(int suitIndex, RoleType hero, const EquipData& equip);
    static int GetSuitCount(const Worn& worn, const std::vector<std::string>& pieces);
    static bool HadSuitEquip(const std::string& piece, const Worn& worn);

    Ref<Label> partName;
    // A line for each piece, with the text on its child 0.
    Ref<Node> equipNameTextParent;
    Ref<Label> suitText;

private:
    void ShowPieces(const SuitData& suit, const Worn& worn);
    void ShowBonuses(const SuitData& suit, int wornCount);
};
