#pragma once

#include "engine/scene/Node.h"
#include "game/data/equipment/EquipData.h"

class Label;

// An effect of the shown equipment, and the worn one's of the same type. One of the two may be missing.
struct ComparedEffect {
    const EquipEffect* own = nullptr;
    const EquipEffect* worn = nullptr;
};

// An extra effect on an equipment card: on its own, or coloured by what wearing the equipment would change.
class ShowEquipExtraEffect : public Component {
public:
    void SetData(const EquipEffect& effect);
    void SetData(const ComparedEffect& pair);

    Ref<Label> appraiseText;
    Ref<Label> effectText;
    // Child 0 is the mark for better and child 1 for worse.
    Ref<Node> differenceImages;
    // A dark inlay under the text of an unchanged value, whose cream would vanish on the light row.
    Ref<Node> evenGround;
};
