#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIPanelComponent.h"

// Offers three ways to grow stronger after a lost level. Its Result is the Choice, as an int.
class GameFailPanel : public UIPanelComponent {
public:
    enum Choice { kNothing, kStrengthen, kSkills, kShop };

    Ref<Button> strengthen_RecastBtn;
    Ref<Button> skillBtn;
    Ref<Button> shopBtn;
    Ref<Button> closeBtn;
    // They cover what the player has not reached yet.
    Ref<Node> shopMask;
    Ref<Node> strengthenMask;

private:
    void OnCreate() override;
    void Offer(Button& button, int choice);
    void CheckCanClick();
};
