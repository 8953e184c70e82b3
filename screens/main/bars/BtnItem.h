#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

// One button of the bottom bar. Its second child is its lowered look and its third the raised one. While it is locked
// it is tinted, and a tap only says what unlocks it.
class BtnItem : public Component {
public:
    // The callback gets the index and whether to slide.
    void SetClickAct(int buttonIndex, Handler<int, bool> callback);
    void SetShow(bool up);
    void SetActive(bool active);
    void ClickItem();

    bool isActive = true;
    Color disableColor;
    std::string nulockStr;

private:
    void OnCreate() override;

    int index = 0;
    Handler<int, bool> btnAct;
    Ref<Node> onImage;
    Ref<Node> offImage;
};
