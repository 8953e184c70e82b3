/*
 * Fills a ready-made table with the chance of each rarity when the panel is opened; the position
 * of a row decides which rarity it shows.
 */
#include "screens/main/shop/ShowCardProbabilityPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/equipment/EquipCtrl.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(ShowCardProbabilityPanel, UIPanelComponent, closeBtn, proParent, colors)

void ShowCardProbabilityPanel::OnCreate() {
    closeBtn->onClick.Add(this, &ShowCardProbabilityPanel::Close);
}

void ShowCardProbabilityPanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    const std::vector<float> chances = EquipCtrl::Instance().GetDiamondCostAndMuls().baseMuls;
    // The row index is also the EquipRarity and the index into chances and colors, so both need at
    // least as many entries as there are rows, or at() throws.
    for (int i = 0; i < proParent->ChildCount(); ++i) {
        const Ref<Node> row = proParent->Child(i);
        const auto write = [&](int column, std::string text) {
            const Ref<Label> label = row->Child(column)->Get<Label>();
            label->text = std::move(text);
            label->color = colors.at(i);
        };
        const std::string rarity = EnumName(static_cast<EquipRarity>(i));
        EquipDisplay::SetSprite(*row->Child(0)->Get<Image>(), rarity);
        write(1, rarity);
        write(2, Format("{0:p2}", chances.at(i)));
    }
}
