#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

// Gives its node's image one of two sprites: on or off, chosen or not.
class ShowImageStatu : public Component {
public:
    void UpdateStatu(bool on);

    // Shows `isOn` at creation. UpdateStatu does not change `isOn`.
    bool isOnCreate = true;
    bool isOn = false;
    Sprite onImage;
    Sprite offImage;
    // The node takes the size of the sprite shown.
    bool isNative = false;

private:
    void OnCreate() override;
};
