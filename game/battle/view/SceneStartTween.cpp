/*
 * Runs a timed card on one sequence: the mask clears, the text fades, the caller is told, and the
 * title turns into view. SetData first puts the animated values back to their start, so the card
 * can be shown again, and replaces a sequence that is still running. StopTween ends it early and
 * hides the node.
 */
#include "game/battle/view/SceneStartTween.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(SceneStartTween, Component, levelNumText, levelDescribeText, diCanvasGroup, title, maskImage,
                   maskColor, time1, waitTime1, time2, time3, waitTime2, time4)

namespace {

constexpr float kEdgeOn = 90;

}  // namespace

void SceneStartTween::SetData(int index, Handler<> callBack) {
    const auto& map = MonsterConfigCtrl::Instance().monsterMapDatas.at(index);
    GetNode()->SetActive(true);
    levelNumText->text = map.levelName;
    levelDescribeText->text = map.sceneDescribe;
    diCanvasGroup->alpha = 1;
    maskImage->color = maskColor;
    title->alpha = 0;
    // Edge on, the title has no visible width until the yaw tween turns it to 0.
    title->GetNode()->yaw = kEdgeOn;

    const auto storyGone = [this, callBack] {
        MyAudioCtrl::Instance()->PlayEffect("Kaishi.mp3", GameModel::Instance().FightPage());
        callBack();
        title->alpha = 1;
    };
    // With the default times the story ends at 1 + 2 = 3 s, the title starts at 3.5 s, and its
    // stay ends at 3.5 + 0.5 + 1 = 5 s.
    const float storyEnd = time1 + waitTime1;
    const float titleStart = storyEnd + time2;
    const float titleEnd = titleStart + time3 + waitTime2;
    sequence.Kill();
    sequence = Tweens::NewSequence(this)
                   .Insert(0, Tweens::Fade(maskImage, 0, time1))
                   .Insert(storyEnd, Tweens::FadeGroup(diCanvasGroup, 0, time2))
                   .InsertCallback(titleStart, {this, storyGone})
                   .Insert(titleStart, Tweens::Yaw(title->GetNode(), 0, time3))
                   .Insert(titleEnd, Tweens::FadeGroup(title, 0, time4))
                   .InsertCallback(titleEnd, {this, [this] { GetNode()->SetActive(false); }});
}

void SceneStartTween::StopTween() {
    sequence.Kill();
    GetNode()->SetActive(false);
}
