/*
 * Chooses a sprite by hero and then by shown cloak, and fits the image to its size.
 */
#include "screens/hero/skins/CloakPictures.h"

#include <array>

#include "engine/ui/Image.h"

void CloakPictures::ShowCloakPicture(Image& image, const Cloak& cloak) const {
    // The order must match ToIndex of the hero's RoleType. Pointers avoid copying the lists.
    const std::array byHero{&roleType1Sprites, &roleType2Sprites, &roleType3Sprites, &roleType4Sprites,
                            &roleType5Sprites};
    image.sprite = byHero.at(ToIndex(cloak.hero))->at(cloak.ShownIndex());
    image.SetNativeSize();
}
