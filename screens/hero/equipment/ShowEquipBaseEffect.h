#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class Image;
class Label;

// A base effect on an equipment card, with a bar for how near it came to the best roll.
class ShowEquipBaseEffect : public Component {
public:
    void SetData(EquipEffectType type, float value, float maximum);

    Ref<Label> effectName;
    Ref<Image> effectValue;
    Ref<Label> effectNumText;
};
