#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "framework/ui/UIPanelComponent.h"

class Button;

// The card draw's chance of each rarity at the player's map.
class ShowCardProbabilityPanel : public UIPanelComponent {
public:
    void Init(const std::any& param) override;

    Ref<Button> closeBtn;
    // A row for each rarity, whose children are its frame, its name and its chance.
    Ref<Node> proParent;
    std::vector<Color> colors;

private:
    void OnCreate() override;
};
