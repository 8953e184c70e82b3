#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"

// Rocks and swells its node for ever, so that the gallery scene has a tween in it.
class Sway : public Component {
protected:
    void OnStart() override {
        Tweens::Rotate(GetNode(), 20, 1).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
        Tweens::Scale(GetNode(), 1.2f, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
};

REGISTER_COMPONENT(Sway, Component)
