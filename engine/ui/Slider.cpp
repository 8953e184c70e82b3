/*
 * Turns a press or drag along the node's width into a value, keeps it within its range and shows
 * it on the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Slider, Control, minValue, maxValue, value)

void Slider::OnCreate() {
    ShowValue();
}

void Slider::SetValue(float wanted) {
    wanted = std::max(minValue, std::min(wanted, maxValue));
    // An unchanged value ends here, so a handler that sets the same value again starts no endless
    // round.
    if (wanted == value) return;
    value = wanted;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode()->LocalRect();
    if (!Usable() || track.Empty()) return;
    // On a track from -50 to 50, an x of 25 gives a share of 0.75. Beyond the ends the share
    // leaves 0 to 1, and SetValue clamps the result.
    const float share = (GetNode()->CanvasToLocal(event.position).x - track.min.x) / track.Size().x;
    SetValue(minValue + (maxValue - minValue) * share);
}

void Slider::ShowValue() {
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    const Rect track = GetNode()->LocalRect();
    if (const auto fill = GetNode()->FindDescendant("fill")) fill->Get<Image>()->fillAmount = share;
    if (const auto handle = GetNode()->FindChild("handle")) {
        handle->SetLocalPosition({track.min.x + track.Size().x * share, handle->LocalPosition().y});
    }
}
