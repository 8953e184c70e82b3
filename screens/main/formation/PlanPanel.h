#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "framework/ui/UIPanelComponent.h"

class Button;
class PlanDownImage;
class PlanItem;
class PlanRoleStatu;

// Places the heroes on the party's positions. A token is dragged onto another position, or parked in the reserve below
// them. Confirming needs an empty reserve and stores both rows, which the fight reads when it next places the heroes.
class PlanPanel : public UIPanelComponent {
public:
    void Oninit();
    // A token was let go.
    void OnDragItem(const Ref<PlanItem>& item);
    // Moves a token from its position to the reserve, or from there to the first free position.
    void ClickItem(const Ref<PlanItem>& item);
    void SetDownItem(const Ref<PlanItem>& item);
    void UpdateDownItenPos();
    void ClickTureBtn();
    void ClickCloseBtn() { Close(); }

    Ref<Button> closeBtn;
    // Confirms.
    Ref<Button> tureBtn;
    Template itemTemplate;
    // The first two are the front row.
    std::vector<Ref<PlanRoleStatu>> planRoleStatus;
    // The reserve: its tokens, its drop zone, and the distance between two tokens.
    Ref<Node> downItemParent;
    Ref<PlanDownImage> downImage;
    float width = 180;

private:
    void OnCreate() override;
    // Whoever stands there goes to where the token came from.
    void Place(const Ref<PlanItem>& item, PlanRoleStatu& position);
    void MoveToReserve(const Ref<PlanItem>& item);
};
