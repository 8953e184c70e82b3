#pragma once

#include <optional>

#include "engine/ui/Button.h"

// How an image is drawn. The resource "GrayTexture" holds the one for switched-off buttons.
struct ImageMaterial {
    bool greyscale = false;
};

// Greys out its node's button, and the images of the node's direct children, while the button is switched off.
class GrayButton : public Component {
public:
    void AddClickListener(Handler<> handler);
    bool interactable();
    void SetInteractable(bool value);

private:
    void OnCreate() override { GetBtn(); }
    Button& GetBtn();
    void SetNorSprite() { Apply(ImageMaterial{}); }
    void SetDisSprite();
    void Apply(ImageMaterial material);

    bool curInteractable = true;
    Ref<Button> btn;
    std::optional<ImageMaterial> garyMaterial;
};
