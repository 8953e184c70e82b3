#pragma once

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Label;

// The card that introduces a map: first its story, then its name swings in over the landscape.
class SceneStartTween : public Component {
public:
    // The map counts from 0. It calls back when the story has faded, unless it is stopped before.
    void SetData(int index, Handler<> callBack);
    void StopTween();

    Ref<Label> levelNumText;
    Ref<Label> levelDescribeText;
    Ref<CanvasGroup> diCanvasGroup;
    Ref<CanvasGroup> title;
    Ref<Image> maskImage;
    Color maskColor;
    // In order: the mask fades, the story stays, it fades, the name swings in, it stays, it fades.
    float time1 = 1;
    float waitTime1 = 2;
    float time2 = 0.5f;
    float time3 = 0.5f;
    float waitTime2 = 1;
    float time4 = 0.25f;

private:
    Sequence sequence;
};
