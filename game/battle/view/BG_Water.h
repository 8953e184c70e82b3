#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

// A layer whose tiles, its children, drift by for ever: water, or clouds.
class BG_Water : public Component {
public:
    // The drift goes on across fights.
    void ResetBg() {}

    Sprite bgItemSprite;

protected:
    void OnCreate() override;
};
