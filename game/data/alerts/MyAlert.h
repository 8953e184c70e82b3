#pragma once

#include <string>

#include "framework/ui/UIPanelComponent.h"

// A toast: a line of text that stands for a moment, rises and fades, and then goes back to its pool.
class MyAlert : public UIPanelComponent {
public:
    // Lines shown together get the indexes 0, 1, 2... from the top. `recycle` is given the toast's node at the end.
    void SetText(const std::string& text, int index, Handler<const Ref<Node>&> recycle);
    void NewWaitClose();

    float waitTime = 1;
    // Where the first line stands, and the distance between lines.
    Vec2 basePos;
    float dis = 70;
    float flyUp = 300;
    float flyTime = 0.5f;
    int curShowIndex = 0;

private:
    void FlyAway();

    Handler<const Ref<Node>&> recyCallBack;
};
