#include "game/widgets/decorations/StartDecoration.h"

#include "engine/scene/Registration.h"
#include "game/widgets/decorations/FlyLightTween.h"
#include "game/widgets/decorations/Sparkles.h"

REGISTER_COMPONENT(StartDecoration, Component)

// These two are over once the node is hidden, so each showing starts them afresh.
void StartDecoration::OnShow() {
    if (const auto light = GetNode()->Find<FlyLightTween>()) light->StartTween();
    if (const auto burst = GetNode()->Find<Guang4>()) {
        burst->StartGenFpx(0, burst->ridou, burst->moveTime, burst->waittime);
    }
}

void StartDecoration::OnStart() {
    if (const auto stars = GetNode()->Find<Guang3>()) {
        stars->StartGenFpx(0, stars->ridou, stars->moveTime, stars->waittime);
    }
}
