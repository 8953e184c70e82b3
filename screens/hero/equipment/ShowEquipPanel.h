#pragma once

#include <array>

#include "framework/ui/UIPanelComponent.h"
#include "game/data/rewards/PanelArguments.h"

class ShowEquipItem;

// The detail pop-up: the card of one equipment, or of one from the bag beside the worn one. It takes a ShowEquipUI.
class ShowEquipPanel : public UIPanelComponent {
public:
    void Init(const std::any& param) override;
    void ClickCloseBtn() { Close(); }

    Ref<ShowEquipItem> useEquip;
    Ref<ShowEquipItem> bagEquip;
    Ref<ShowEquipItem> logEquip;
    Ref<ShowEquipItem> artifactEquip_Add;
    Ref<ShowEquipItem> artifactEquip_Remove;
    // The width of each card when two stand side by side.
    float comparedWidth = 0;

    ShowEquipUI curEquipData;

protected:
    void OnCreate() override;

private:
    std::array<Ref<ShowEquipItem>, 5> Cards() const;
    void ShowOwned();
    void ShowLoose();
};
