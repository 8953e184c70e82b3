/*
 * Picks between two sprites for the node's image, at creation or on request, and resizes only
 * after the sprite is set.
 */
#include "game/widgets/ShowImageStatu.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ShowImageStatu, Component, isOnCreate, isOn, onImage, offImage, isNative)

void ShowImageStatu::OnCreate() {
    if (isOnCreate) UpdateStatu(isOn);
}

void ShowImageStatu::UpdateStatu(bool on) {
    const Ref<Image> image = GetNode()->Get<Image>();
    image->sprite = on ? onImage : offImage;
    if (isNative) image->SetNativeSize();
}
