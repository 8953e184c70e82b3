#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// The heal, revival, level-up and shield effects over a unit. The first three are flip-books, hidden between uses.
class RoleEffect : public Component {
public:
    // These two start again when they are playing.
    void ShowTreat();
    void ShowLevelUp();
    // While a revival is playing, another is ignored and its callback never runs.
    void ShowResurgenceSkeleton(Handler<> overCallBack);
    void ShowShield(bool isActive);
    void Kill();

    Ref<Node> treatEffect;
    Ref<Node> resurgenceEffect;
    Ref<Node> levelUpEffect;
    Ref<Node> shieldEffect;

private:
    void Play(const Ref<Node>& effect, Handler<> overCallBack = nullptr);
};
