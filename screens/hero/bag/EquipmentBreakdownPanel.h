#pragma once

#include <vector>

#include "framework/ui/UIPanelComponent.h"

class Button;
class Dropdown;

// Sets the rule by which new equipment is broken down at once: up to a rarity, and below a level. Each change takes
// effect immediately, and selects in the bag what the rule would take.
class EquipmentBreakdownPanel : public UIPanelComponent {
public:
    void OninitDropdown();
    void AddCallBack();
    void UpdateEquipToggle();
    void ClickLevel(int option);
    // Ticking a rarity ticks all below it, and clearing one clears all above it.
    void ClickIndex(int rarity);
    void Upload_auto() const;
    void ClickCloseBtn() { Close(); }

    // By EquipRarity. Child 0 of each is its tick.
    std::vector<Ref<Button>> QualityBtns;
    Ref<Button> closeBtn;
    Ref<Dropdown> levelDropdown;

protected:
    void OnCreate() override;
    void OnHide() override;
    // The hiding that follows the quit comes too late to reach the server.
    void OnAppQuit() override { Upload_auto(); }

private:
    void ReadQuality();

    std::vector<bool> isSelects;
};
