#include "framework/ui/Alert.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Registration.h"
#include "framework/services/utility/UiLayout.h"

REGISTER_COMPONENT(Alert, UIPanelComponent, bg, info)

namespace {

constexpr float kMinWidth = 500;
constexpr float kMaxWidth = 0.56f * kCanvasSize.x;
constexpr float kShowSeconds = 2;

std::string TextOf(const std::any& param) {
    if (const auto* text = std::any_cast<std::string>(&param)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&param)) return *literal;
    return {};
}

float UnwrappedWidth(Label& label) {
    const bool wrap = std::exchange(label.wrap, false);
    const float width = label.PreferredSize().x;
    label.wrap = wrap;
    return width;
}

}  // namespace

void Alert::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    info->text = TextOf(param);
    Corvane::Utility::UiLayout::SetWidth(bg, std::clamp(UnwrappedWidth(*info), kMinWidth, kMaxWidth));
}

void Alert::OnStart() {
    StartOnceTimer({this, &Alert::OnClose}, kShowSeconds);
}
