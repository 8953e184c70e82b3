/*
 * Builds one quad from the node's rectangle: Draw picks the sprite, fits it or scales its borders,
 * cuts the visible part down to the fill amount and adds the result to the draw list.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Image, Graphic, sprite, fill, fillAmount, keepAspect, additive)

namespace {

// The largest rectangle of that shape inside `room`, placed by the pivot.
Rect Fitted(Vec2 shape, const Rect& room, Vec2 pivot) {
    // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 room is halved to 100 by 50,
    // and a pivot of 0.5 leaves 25 above and below.
    const Vec2 size = shape * std::min(room.Size().x / shape.x, room.Size().y / shape.y);
    const Vec2 corner = room.min + (room.Size() - size) * pivot;
    return {corner, corner + size};
}

// Borders that do not fit shrink along both axes alike, so that round corners stay round.
float BorderScale(const Insets& slice, Vec2 size) {
    // Borders of 30 and 30 on a width of 40 give 40 / 60, about 0.67; borders that fit keep 1.
    float scale = 1;
    if (const float sides = slice.left + slice.right; sides > size.x) scale = size.x / sides;
    if (const float ends = slice.top + slice.bottom; ends > size.y) scale = std::min(scale, size.y / ends);
    return scale;
}

// Only `shown` is cut while `rect` stays whole, so the picture is uncovered and not squeezed. With
// Left and 0.25, a quad 200 wide shows its left 50. Round fills leave `shown` alone, and the sign
// of `sweep` gives the direction.
void ApplyFill(Quad& quad, FillMethod fill, float amount) {
    const Vec2 hidden = quad.rect.Size() * (1 - amount);
    switch (fill) {
        case FillMethod::None: break;
        case FillMethod::Left: quad.shown.max.x -= hidden.x; break;
        case FillMethod::Right: quad.shown.min.x += hidden.x; break;
        case FillMethod::Bottom: quad.shown.max.y -= hidden.y; break;
        case FillMethod::Top: quad.shown.min.y += hidden.y; break;
        case FillMethod::Clockwise: quad.sweep = amount; break;
        case FillMethod::CounterClockwise: quad.sweep = -amount; break;
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetNode()->SetSize(sprite.Size());
}

void Image::Draw(DrawList& list, const DrawContext& context) const {
    // Written as a negated comparison so that NaN is skipped along with zero and negative amounts.
    // Without a fill method, fillAmount has no effect.
    if (fill != FillMethod::None && !(fillAmount > 0)) return;
    Quad quad{.toCanvas = context.toCanvas,
              .rect = GetNode()->LocalRect(),
              .color = context.color,
              .sprite = stateSprite ? stateSprite : sprite,
              .greyscale = greyscale,
              .additive = additive};
    if (quad.rect.Empty()) return;
    if (quad.sprite && keepAspect) {
        quad.rect = Fitted(quad.sprite.Size(), quad.rect, GetNode()->pivot);
    } else if (quad.sprite) {
        quad.borderScale = BorderScale(quad.sprite.Info()->slice, quad.rect.Size());
    }
    // Has to follow the fitting above, or the fill would be measured on the unfitted rectangle.
    quad.shown = quad.rect;
    ApplyFill(quad, fill, std::min(fillAmount, 1.0f));
    list.Add(quad);
}
