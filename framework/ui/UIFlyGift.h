#pragma once

#include "framework/ui/UIObject.h"
#include "framework/ui/UIWidgets.h"

// A panel whose button "btnGift" circles for ever through the nodes "points/point1" to "points/point6".
class UIFlyGift : public UIObject {
public:
    void Init(const std::any& param) override;

    // Of one lap, in seconds.
    virtual float Duration() const { return 3; }

protected:
    virtual void OnBtn_Gift() {}

private:
    ObjectPtr<UIButton> btnGift;
};
