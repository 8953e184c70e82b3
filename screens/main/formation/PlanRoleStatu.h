#pragma once

#include "engine/scene/Node.h"
#include "game/data/GameEnums.h"

class PlanItem;

// One of the five positions of the formation. It is usable only if it held a hero when the panel opened.
class PlanRoleStatu : public Component {
public:
    // In these two a null token leaves the position empty.
    void SetBaseStatu(int index, const Ref<PlanItem>& item);
    void UpdateStatu(const Ref<PlanItem>& item);
    // Stands the token on its place.
    void HadItem(const Ref<PlanItem>& item);
    // Whether it is usable and that node's centre lies on it, edges included.
    bool CheckNearImage(const Node& image) const;

    const Ref<PlanItem>& GetCurItem() const { return curPlanItem; }
    int GetRoleIndex() const { return roleIndex; }

    // Holds the token.
    Ref<Node> roleParent;
    // The look of a position that is not usable.
    Ref<Node> noParent;
    RoleType roleType = RoleType::none;

private:
    int roleIndex = 0;
    bool isUnlock = false;
    Ref<PlanItem> curPlanItem;
};
