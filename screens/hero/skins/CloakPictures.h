#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "screens/hero/skins/Cloak.h"

class Image;

// For a component that shows cloaks: three pictures for each hero, which the style "cloak-pictures" fills in.
struct CloakPictures {
    void ShowCloakPicture(Image& image, const Cloak& cloak) const;

    std::vector<Sprite> roleType1Sprites;
    std::vector<Sprite> roleType2Sprites;
    std::vector<Sprite> roleType3Sprites;
    std::vector<Sprite> roleType4Sprites;
    std::vector<Sprite> roleType5Sprites;
};
