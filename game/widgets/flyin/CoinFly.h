#pragma once

#include "engine/motion/Tween.h"
#include "framework/core/BaseComponent.h"

// One flying reward icon. It is seen only on the page it was started for, but always arrives.
class CoinFly : public BaseComponent {
public:
    // First to the local position `pos1`, then to the world position `pos2`.
    void StartTween1(int page, Vec2 pos1, Vec2 pos2, Handler<> arrived);
    void SetRecyleCallBack(Handler<const Ref<Node>&> callback) { recyleCallBack = std::move(callback); }
    void CheckIsOtherPanel();

    float flyTime1 = 0.2f;
    float flyTime2 = 0.3f;

private:
    void OnCreate() override;
    void Arrive();

    Handler<> overCallBack;
    Handler<const Ref<Node>&> recyleCallBack;
    Vec2 targetPos1;
    Vec2 targetPos2;
    Sequence moveSequence;
    int showIndex = 0;
};
