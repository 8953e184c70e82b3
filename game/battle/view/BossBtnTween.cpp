/*
 * Runs one endless sequence in which the icon swells and shrinks back while each glow grows from
 * nothing and vanishes. StartTween kills the running sequence first, so the starts from OnCreate
 * and OnShow do not pile up.
 */
#include "game/battle/view/BossBtnTween.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BossBtnTween, Component, iconImage, guangImage1, guangImage2, iconScale, imageScale, iconScaleTime,
                   image1Time, image2Time, imageScaleTime)

namespace {

void Set(Node& node, bool shown, float scale) {
    node.SetActive(shown);
    node.SetScale(scale);
}

}  // namespace

void BossBtnTween::OnShow() {
    StartTween();
}

void BossBtnTween::StartTween() {
    sequence.Kill();
    Set(*iconImage, true, 1);
    // Two legs of 0.5 seconds make a loop of one second; by default the glows end at 0.4 and 0.5,
    // inside it.
    sequence = Tweens::NewSequence(this).Append(
        Tweens::Scale(iconImage, iconScale, iconScaleTime).SetLoops(2, LoopType::Yoyo));
    AddRipple(guangImage1, image1Time);
    AddRipple(guangImage2, image2Time);
    sequence.SetLoops(Tween::kForever);
}

void BossBtnTween::AddRipple(const Ref<Node>& glow, float at) {
    Set(*glow, false, 1);
    sequence.InsertCallback(at, {this, [glow] { Set(*glow, true, 0); }})
        .Insert(at, Tweens::Progress(glow, imageScaleTime, [glow, to = imageScale](float t) { glow->scale = to * t; }))
        .InsertCallback(at + imageScaleTime, {this, [glow] { Set(*glow, false, 1); }});
}
