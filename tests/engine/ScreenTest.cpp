#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"

namespace {

// Shows its cover while the pointer is down, as a dialog does that comes up under a finger.
struct CoverWhilePressed : Component {
    void OnFrame() override {
        if (Pointer::IsDown()) cover->SetActive(true);
    }
    Ref<Node> cover;
};

}  // namespace

TEST(Screen, ATapThatSomethingCoversBeforeTheReleaseIsLostAndSaysSo) {
    const auto root = test::Build(R"(<Node name="root"><Button name="button" size="200 200"/>
        <Image name="cover" size="900 900" takesHits="true" active="false"/></Node>)");
    int clicks = 0;
    root->FindInChildren<Button>()->onClick.Add(root, [&] { ++clicks; });
    test::RunFrames();
    EXPECT_TRUE(test::Tap("button"));
    EXPECT_EQ(clicks, 1);

    root->Add<CoverWhilePressed>()->cover = root->FindChild("cover");
    EXPECT_FALSE(test::Tap("button"));
    EXPECT_EQ(clicks, 1);
}
