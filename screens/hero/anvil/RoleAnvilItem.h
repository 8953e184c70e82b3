#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class Button;
class RecastItem;
class StrengthenItem;

// The anvil, which takes the bag's place on the hero page. Its two tabs, strengthening and recasting, work on one part
// of one hero. The open tab stays open while the anvil is away.
class RoleAnvilItem : public Component {
public:
    void SetData(RoleType hero, EquipPartType part);
    void UpdateShowItem();
    void ClickStrengthenBtn();
    void ClickRecastBtn();

    Ref<StrengthenItem> strengthenItem;
    Ref<RecastItem> recastItem;
    // The tabs, each with a ShowImageStatu.
    Ref<Button> strengthenBtn;
    Ref<Button> recastBtn;

    RoleType roleType{};
    EquipPartType partType{};
    bool isStrengthen = true;

protected:
    void OnCreate() override;
};
