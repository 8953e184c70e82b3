#pragma once

#include <string_view>

#include "framework/core/BaseComponent.h"

// The overlay that blocks the screen during a wait.
class KZLoadingPanel : public BaseComponent {
public:
    // The sign of activity, which the template sets spinning.
    Ref<Node> loadingTra;

    // The stock overlay has no place for a tip.
    virtual void SetTip(std::string_view /*tip*/) {}
};
