#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class RoleData;

// A unit's bar: hit points, shield, name and level. A boss's bar shows no shield.
class UpdateRoleUI : public Component {
public:
    void UpdateHp(const RoleData& roleData);

    Ref<Image> hpImage;
    // Hit points and shield together, behind hpImage. Null on a bar without a shield.
    Ref<Image> noFullshieldImage;
    // What they have beyond a full bar, in front of hpImage.
    Ref<Image> fullShieldImage;
    Ref<Label> hpText;
    Ref<Label> nameText;
    Ref<Label> levelText;
};
