#pragma once

#include <boost/describe/enum.hpp>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

// The side from which fillAmount uncovers the picture. The round fills start at the top.
BOOST_DEFINE_ENUM_CLASS(FillMethod, None, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

// A sprite stretched over the node's rectangle, keeping its sliced borders. Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    Sprite sprite;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    // Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;
    // Adds light instead of covering what lies behind.
    bool additive = false;
    // Shown in the place of `sprite` while set; a button shows its state with it.
    Sprite stateSprite;

    // Gives the node the sprite's own size.
    void SetNativeSize();
    void Draw(DrawList& list, const DrawContext& context) const override;
};
