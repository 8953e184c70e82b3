/*
 * Follows UI panels from opening to closing: their masks, show and hide effects, results and
 * callbacks, and what a failure or scene change leaves behind. A panel is built from an XML
 * template that the test writes just before, set up through Init, and closed by a button, its mask
 * or code. Closing first plays the effects and then hands the result to the callback, so most
 * tests compare the trace before and after the simulated time has passed. Masks lie on the canvas
 * as nodes of their own, which is why nodes and panels are counted apart.
 */
#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "framework/core/GI.h"
#include "framework/core/GameHooks.h"
#include "framework/core/SceneController.h"
#include "framework/ui/UIFlyGift.h"
#include "framework/ui/UIManager.h"
#include "tests/framework/StageTest.h"
#include "tests/support/Screen.h"

// Its button closes it. Its result is its parameter; "abrupt" also makes it skip its close effects.
class EchoPanel : public UIPanelComponent {
public:
    Ref<Button> closeBtn;

    void Init(const std::any& param) override {
        // The cast throws unless the parameter holds a std::string, so a caller that opens this
        // panel must pass one.
        if (std::any_cast<std::string>(param) != "abrupt") UIPanelComponent::Init(param);
        Result = param;
        closeBtn->onClick.Add(this, [this] {
            ++taps;
            Close();
        });
    }

    // Static, so the count can still be read after the panel that was tapped has gone.
    static inline int taps = 0;
};
// Makes closeBtn settable from markup, where '@close' refers to the node of that name.
REGISTER_COMPONENT(EchoPanel, UIPanelComponent, closeBtn)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PanelMaskMode;

// Beyond the 600 by 600 panels, which reach 300 from their centre, so a tap here meets a mask if
// there is one.
constexpr Vec2 kOutside{500, -1100};

struct Gift : UIFlyGift {
    static constexpr UITemplateAttribute kTemplate{"Gift"};
    void OnBtn_Gift() override {
        // The result has to be set before Close, which passes it on.
        Result = std::string("gift");
        Close();
    }
};

class PanelTest : public StageTest {
protected:
    ClosedCallback NoteResult() {
        return {Owner::Forever(), [this](const std::any& result) {
                    // A panel that never set a result gives an empty any, and casting that would
                    // throw.
                    trace.push_back(result.has_value() ? std::any_cast<std::string>(result) : "none");
                }};
    }
    // The name serves as template, node name and parameter, so the word that a closed panel adds
    // to the trace tells which one it was.
    Ref<UIPanelComponent> Open(const std::string& name, PanelMaskMode mode, const std::string& effects = "") {
        test::WriteContent("Resources/" + name + ".xml",
                           "<Image name='" + name + "' size='600 600' takesHits='true'><EchoPanel closeBtn='@close'/>" +
                               effects + "<Button name='close' size='200 200'/></Image>");
        return GI::UIMgr().Create(name, name, mode, NoteResult());
    }
    static int NodesOnCanvas() { return GI::UIMgr().MainCanvasTransform()->ChildCount(); }
    // Longer than the effects' default durations, so after it an opening or closing has ended.
    static void Settle() { test::RunSeconds(0.6f); }
};

TEST_F(PanelTest, StackedPanelsCloseByMaskOrButtonAndGiveEachResultOnce) {
    // Sounds go into the same trace as results, which shows that the mask's sound comes before the
    // result.
    GameHooks::Instance().playMaskSound = [this](const char* sound) { trace.emplace_back(sound); };
    Open("fade", ClickDisappear, "<UIShowHideWithFade/>");
    Open("fly", Block, "<UIShowHideWithFly/>");
    Open("scale", ClickDisappear, "<UIShowHideWithScale/>");
    Open("pop", None, "<UIShowHideWithScale1/>");
    Settle();
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 4);
    // Four panels and three masks, as the one opened with None has no mask.
    EXPECT_EQ(NodesOnCanvas(), 7);

    test::Tap("pop/close");
    Settle();
    test::TapAt({250, 250});  // the panel's body shields its mask
    test::TapAt(kOutside);
    // If this second tap counted, the sound would appear twice in the trace.
    test::TapAt(kOutside);  // while it is closing
    Settle();
    test::TapAt(kOutside);  // the blocking mask
    Settle();
    EXPECT_THAT(trace, ElementsAre("pop", "qtguangbi.mp3", "scale"));

    test::Tap("fly/close");
    Settle();
    test::TapAt(kOutside);
    Settle();
    EXPECT_THAT(trace, ElementsAre("pop", "qtguangbi.mp3", "scale", "fly", "qtguangbi.mp3", "fade"));
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 0);
    EXPECT_EQ(NodesOnCanvas(), 0);
}

TEST_F(PanelTest, EachEffectRunsFromItsStartToRestAndOutAgain) {
    // The fly directions are scaled to length 1 and then cover a distance of 10: '3 4' starts at y
    // = 10 * 4 / 5 = 8, and '0 -2' ends at -10.
    const struct {
        std::string effect;
        std::function<float(Node&)> measure;
        float start, rest, end;
    } cases[] = {
        {"UIShowHideWithFade", [](Node& node) { return node.Get<CanvasGroup>()->alpha; }, 0, 1, 0},
        {"UIShowHideWithFly dirVecIn='3 4' dirVecOut='0 -2'", [](Node& node) { return node.Position().y; }, 8, 0, -10},
        {"UIShowHideWithScale", [](Node& node) { return node.scale.x; }, 1.2f, 1, 1.2f},
        {"UIShowHideWithScale1", [](Node& node) { return node.scale.y; }, 0, 1, 0},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        const auto panel = Open("panel" + std::to_string(++serial), None, "<" + c.effect + "/>");
        Node& node = *panel->GetNode();
        // Measured before any time has passed, so the start value must be applied on opening and
        // not a frame later.
        EXPECT_NEAR(c.measure(node), c.start, 1e-4);
        Settle();
        EXPECT_NEAR(c.measure(node), c.rest, 1e-4);
        // None of the cases ends near this value, so a callback that never ran is noticed.
        float end = -99;
        // Replaces the callback given on opening. It runs after the effect but while the node
        // still exists, so it can be measured.
        panel->InitClosedCallback({panel, [&](const std::any&) { end = c.measure(node); }});
        panel->Close();
        Settle();
        EXPECT_NEAR(end, c.end, 1e-4);
    }
}

TEST_F(PanelTest, TheLongestEffectEndsAClosingPanelWhichTakesNoInputMeanwhile) {
    const auto panel = Open("slow", Block, "<UIShowHideWithFade/><UIShowHideWithScale durationOut='0.5'/>");
    const Routine waiting = panel->WaitClose();
    Settle();
    EXPECT_TRUE(waiting.Running());
    panel->Close();
    // The close button is under this point, and the count of taps at the end shows that it did not
    // react.
    test::TapAt({0, 0});
    test::RunSeconds(0.3f);
    // A second close must not start the effect again: 0.3 s and 0.25 s pass the 0.5 s of the
    // longer effect, whereas a restart would last until 0.8 s. The waiting routine has already
    // ended by now, earlier than the callback.
    panel->Close();
    EXPECT_FALSE(waiting.Running());
    EXPECT_THAT(trace, IsEmpty());
    test::RunSeconds(0.25f);
    EXPECT_THAT(trace, ElementsAre("slow"));
    EXPECT_EQ(EchoPanel::taps, 0);
}

TEST_F(PanelTest, OneThatSkipsTheBaseInitOrHasNoComponentClosesAtOnce) {
    test::WriteContent("Resources/bare.xml", "<Node name='bare'/>");
    const auto bare = GI::UIMgr().Create("bare", {}, None, NoteResult());
    const auto abrupt = Open("abrupt", Block, "<UIShowHideWithFade/>");
    abrupt->Close();
    // The second call adds no second entry to the trace, and no time passes in this test, so both
    // panels close without waiting.
    abrupt->Close();
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 1);
    bare->Close();
    EXPECT_THAT(trace, ElementsAre("abrupt", "none"));
}

TEST_F(PanelTest, AFailedOpeningLeavesNothingBehind) {
    test::WriteContent("Resources/faulty.xml", "<Node name='faulty'><EchoPanel closeBtn='@nowhere'/></Node>");
    EXPECT_THROW(GI::UIMgr().Create("missing", {}, Block), QuillonFrameworkException);
    EXPECT_THROW(GI::UIMgr().Create("faulty", {}, Block), ContentError);
    // An enum class may hold a number that has no enumerator, so the mode must be checked when the
    // panel is opened.
    EXPECT_THROW(Open("odd", PanelMaskMode{3}), QuillonFrameworkException);
    // Gives the nodes of the failed openings a frame to leave the canvas before they are counted.
    test::RunFrames();
    EXPECT_EQ(NodesOnCanvas(), 0);
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 0);
}

TEST_F(PanelTest, TheMaskTakesAColourAndFadesIn) {
    const auto panel = Open("masked", Block);
    const auto mask = test::Visible("UIMask");
    panel->SetMaskColor(Color::Rgb(0xff0000));
    panel->FadeInMask(0.5f);
    // The fade starts from 0 at once and its 0.5 s fit within Settle.
    EXPECT_EQ(mask->Get<CanvasGroup>()->alpha, 0);
    Settle();
    EXPECT_EQ(mask->Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(mask->Get<Image>()->color, Color::Rgb(0xff0000));
    // Opened without a mask, the panel has nothing to colour, and asking for it throws.
    EXPECT_ANY_THROW(Open("unmasked", None)->SetMaskColor({}));
}

TEST_F(PanelTest, ASceneChangeTakesAClosingPanelWithoutItsCallback) {
    Open("fade", Block, "<UIShowHideWithFade/>")->Close();
    GI::SceneCtrl().LoadScene("Stage");
    Settle();
    // The callback's owner lives for ever, so it is the scene change that drops it, before the
    // fade is over.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(PanelTest, ATypedPanelIsOpenOnceAndItsGiftCirclesUntilItCloses) {
    test::WriteContent("Resources/Gift.xml", R"(
        <Node name="Gift">
          <UIShowHideWithScale1/>
          <Button name="btnGift" size="200 200"/>
          <Node name="points" at="0 100">
            <Node name="point1" at="300 0"/><Node name="point2" at="150 260"/><Node name="point3" at="-150 260"/>
            <Node name="point4" at="-300 0"/><Node name="point5" at="-150 -260"/><Node name="point6" at="150 -260"/>
          </Node>
        </Node>)");
    const auto gift = GI::UIMgr().Create<Gift>({}, Block, nullptr, NoteResult());
    gift->InitClosedCallback(NoteResult());  // replaces the first, so the result is noted once
    test::ExpectError("重复控件创建请使用UINode");
    // A second panel of the same type is refused while the first is open.
    EXPECT_THROW(GI::UIMgr().Create<Gift>(), QuillonFrameworkException);
    // Half a round takes 1.5 s, from point1 at x 300 to point4 at -300 and back. The height is 100
    // because the parent of the points is moved up by that much.
    for (const float x : {-300.0f, 300.0f, -300.0f}) {
        test::RunSeconds(1.5f);
        EXPECT_LT((test::Visible("btnGift")->CanvasPosition() - Vec2{x, 100}).Length(), 30);
    }

    test::Tap("btnGift");
    // The mask and the entry in the panel list go as soon as closing starts, while the result
    // waits for the effect.
    EXPECT_FALSE(test::FindVisible("UIMask"));
    EXPECT_THAT(GI::UIMgr().GetAllPanel(), IsEmpty());
    EXPECT_THAT(trace, IsEmpty());
    Settle();
    EXPECT_THAT(trace, ElementsAre("gift"));
    EXPECT_FALSE(gift);
    // The circling motion must end with the panel and not go on for a node that no longer exists.
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    GI::UIMgr().Create<Gift>();
    GI::SceneCtrl().LoadScene("Stage");
    test::RunFrames();
    // The scene change also frees the type, so it can be opened again though the earlier one was
    // never closed.
    EXPECT_TRUE(GI::UIMgr().Create<Gift>());
}

}  // namespace
