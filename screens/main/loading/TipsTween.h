#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

// Shows one tip after another in its node's label. A tap anywhere moves on at once.
class TipsTween : public Component {
public:
    void MoveNext();
    // Moves on if the tip has had its time.
    void StartShowText();

    // At least one.
    std::vector<std::string> textList;
    float waitTime = 3;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowTip();

    Ref<Label> showText;
    std::size_t index = 0;
    float curTime = 0;
};
