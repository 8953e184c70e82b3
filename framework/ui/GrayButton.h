#pragma once

#include "engine/ui/Button.h"

// Greys out its node's button, and the images of the node's direct children, while the button is switched off.
class GrayButton : public Component {
public:
    void AddClickListener(Handler<> handler);
    bool interactable();
    void SetInteractable(bool value);

private:
    void OnCreate() override { GetBtn(); }
    Button& GetBtn();

    bool curInteractable = true;
    Ref<Button> btn;
};
