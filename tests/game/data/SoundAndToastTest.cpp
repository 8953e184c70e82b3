/*
 * Checks the sound controller's pool, switches and page rule, then the life of a toast, all inside
 * a running game scene. An effect takes an item from the pool or makes a new one, and the item
 * goes back when its clip ends or it is killed. Music keeps one item of its own. Time moves only
 * through RunFrames and RunSeconds, so the checks depend on how far each test has advanced it.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/alerts/MyAlert.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ScreenInterfaces.h"
#include "tests/game/data/RunningServices.h"
#include "tests/support/Screen.h"

using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;
using namespace test;

namespace {

constexpr const char* kClick = "qtdianji.mp3";

class Sound : public RunningServices {
protected:
    static AudioSource& SourceOf(const Ref<AudioItem>& item) { return *item->GetNode()->Get<AudioSource>(); }
    // Counts the items in use and the pooled ones alike, so an unchanged count means that an item
    // was reused.
    int ItemCount() const { return audio.GetNode()->ChildCount(); }

    // The base constructor has already entered the game scene when this member is set, so the
    // controller is looked up after the scene has loaded.
    MyAudioCtrl& audio = *MyAudioCtrl::Instance();
};

TEST_F(Sound, EndedEffectsAreReusedOldestFirst) {
    const Ref<AudioItem> first = audio.PlayEffect(kClick);
    int ended = 0;
    first->AddRecyleCallBack({Owner::Forever(), [&] { ++ended; }});
    // This frame makes the first effect older than the next two, so it is also the first to end
    // and to be handed out again.
    RunFrames();
    audio.PlayEffect(kClick);
    audio.PlayEffect(kClick);
    RunSeconds(SourceOf(first).clip->Length() + 0.1f);
    EXPECT_THAT(audio.showEffectList, IsEmpty());

    EXPECT_EQ(audio.PlayEffect(kClick), first);
    EXPECT_EQ(ItemCount(), 3);
    first->Kill();
    // Two plays have ended by now, but the callback was added for the first and must not stay on
    // the reused item.
    EXPECT_EQ(ended, 1);
}

TEST_F(Sound, KillingTwicePoolsOnce) {
    const Ref<AudioItem> item = audio.PlayEffect(kClick);
    item->Kill();
    item->Kill();
    EXPECT_FALSE(SourceOf(item).IsPlaying());
    // Had the second Kill pooled the item again, both calls would receive the same one.
    EXPECT_NE(audio.PlayEffect(kClick), audio.PlayEffect(kClick));
}

TEST_F(Sound, AMissingSoundTakesNoItemAndSparesTheMusic) {
    ExpectError("音效[Assets/Orvath/Music/nothing.mp3]未找到，请检测");
    audio.PlayBgm("bgmshop.mp3");
    audio.PlayBgm("bgmfight.mp3");
    audio.PlayBgm("nothing.mp3");
    EXPECT_EQ(audio.PlayEffect(""), nullptr);
    EXPECT_EQ(audio.PlayEffect("nothing.mp3"), nullptr);
    EXPECT_NE(audio.PlayEffect(kClick), audio.bgmAudio);

    // One item serves the music through all its calls and the other is the click; the missing
    // sounds created none.
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_EQ(SourceOf(audio.bgmAudio).clip->Name(), "bgmfight");
    EXPECT_TRUE(SourceOf(audio.bgmAudio).loop);
}

TEST_F(Sound, TheEndOfAFightCutsOnlyItsOwnSounds) {
    audio.PlayBgm("bgmfight.mp3");
    const Ref<AudioItem> click = audio.PlayEffect(kClick);
    // The last argument ties a sound to the fight. The click was played without it and stays, as
    // does the music.
    audio.PlayEffect("die.mp3", -1, 1, true);
    audio.PlayEffect("buff.mp3", -1, 1, true);
    audio.FightOver();
    EXPECT_THAT(audio.showEffectList, ElementsAre(click));
    EXPECT_TRUE(SourceOf(audio.bgmAudio).IsPlaying());
}

TEST_F(Sound, TheSwitchesSilenceWithoutStopping) {
    audio.AddEvent();
    local.audioEffectIsOpen = 0;
    audio.PlayBgm("bgmshop.mp3", -1, 0.25f);
    // Played while effects are off, the sound still runs and remembers its 0.5, which is what it
    // returns to once the switch is on.
    const Ref<AudioItem> effect = audio.PlayEffect("shengli.mp3", -1, 0.5f);
    EXPECT_EQ(SourceOf(effect).Volume(), 0);
    EXPECT_EQ(SourceOf(audio.bgmAudio).Volume(), 0.25f);

    local.audioEffectIsOpen = 1;
    local.audioBgmIsOpen = 0;
    // Sounds already playing learn of a changed switch through these events, which AddEvent
    // subscribed to at the start.
    GI::EventCtrl().PostEvent(AudioEffectEvent{});
    GI::EventCtrl().PostEvent(AudioBgmEvent{});
    RunFrames();
    EXPECT_EQ(SourceOf(effect).Volume(), 0.5f);
    EXPECT_EQ(SourceOf(audio.bgmAudio).Volume(), 0);
    EXPECT_TRUE(SourceOf(audio.bgmAudio).IsPlaying());
}

struct BarOnPage1 : Tracked, IBottomUICtrl {
    int CurShowIndex() const override { return 1; }
    int FightIndex() const override { return 0; }
    int BossIndex() const override { return 0; }
    void FailGameHelp(int) override {}
    void SetBossTipCallback(Handler<>) override {}
};

TEST_F(Sound, ASoundOfAnotherPageIsSilent) {
    BarOnPage1 bar;
    GameModel::Instance().bottomUICtrl = &bar;
    // The second argument is the page a sound belongs to. Page 1 is showing, so page 2 gets volume
    // 0 but still an item. The -1 in the other tests ties a sound to no page.
    EXPECT_EQ(SourceOf(audio.PlayEffect(kClick, 1)).Volume(), 1);
    EXPECT_EQ(SourceOf(audio.PlayEffect(kClick, 2)).Volume(), 0);
}

using Toasts = RunningServices;

TEST_F(Toasts, StackWaitRiseAndComeBack) {
    const Ref<MyAlert> top = GI::UIMgr().Create("Prefabs/Panel/MyAlert").As<MyAlert>();
    const Ref<MyAlert> below = GI::UIMgr().Create("Prefabs/Panel/MyAlert").As<MyAlert>();
    std::vector<Ref<Node>> returned;
    const Handler<const Ref<Node>&> recycle{Owner::Forever(), [&](const Ref<Node>& node) { returned.push_back(node); }};
    const Ref<Node> node = top->GetNode();
    top->SetText("One", 0, recycle);
    below->SetText("Two", 1, recycle);

    // The checks fall at 0.9, 1.4 and 1.6 seconds: the toast is first still in its place, then not
    // yet returned, then returned. A changed duration has to keep its end between the last two.
    RunSeconds(0.9f);
    EXPECT_EQ(TextOf(*node), "One");
    EXPECT_EQ(node->LocalPosition(), top->basePos);
    // The index moves a toast down by 70 per step, enough to keep the two from overlapping.
    EXPECT_EQ(below->GetNode()->LocalPosition().y, top->basePos.y - 70);
    EXPECT_TRUE(node->CanvasBounds().Intersection(below->GetNode()->CanvasBounds()).Empty());
    RunSeconds(0.5f);
    EXPECT_THAT(returned, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(returned, UnorderedElementsAre(node, below->GetNode()));
    EXPECT_FLOAT_EQ(node->LocalPosition().y, top->basePos.y + 300);
    EXPECT_EQ(node->Get<CanvasGroup>()->alpha, 0);

    // The node comes back 300 higher and fully transparent, so SetText has to restore both for the
    // next use.
    top->SetText("Again", 0, recycle);
    EXPECT_EQ(node->LocalPosition(), top->basePos);
    EXPECT_EQ(node->Get<CanvasGroup>()->alpha, 1);
}

}  // namespace
