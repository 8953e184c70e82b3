#pragma once

#include <array>
#include <optional>

#include "framework/ui/UIPanelComponent.h"

class Button;
class Label;

// Sells the next row of bag slots.
class GetBagCountPanel : public UIPanelComponent {
public:
    // By the number of purchases so far.
    static constexpr std::array costDiamon{100, 250, 500, 1000, 2500};

    void Init(const std::any&) override {}
    void ClickGetBtn();
    void Upload_unlock() const;
    void ClickCloseBtn() { Close(); }

    Ref<Button> getBtn;
    Ref<Label> showCostText;
    Ref<Button> closeBtn;

protected:
    void OnCreate() override;

private:
    // Nothing once every row is bought.
    static std::optional<int> Price();
};
