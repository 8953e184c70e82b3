/*
 * Checks the life of scenes from application start to change, preload, background load and unload.
 * Scene files are written first, then one is loaded, which starts the services; the tests then
 * switch scenes through GI::SceneCtrl() and look at what ended and what carried on. Services and
 * nodes such as GameManager outlive a change, while handlers, routines, pools and the scene object
 * itself end with their scene. Most changes complete on a later frame, so frames are run before
 * the new scene is inspected.
 */
#include "framework/core/SceneController.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "framework/core/ClownController.h"
#include "framework/core/GI.h"
#include "framework/core/GameHooks.h"
#include "framework/core/GameManager.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPoolManager.h"
#include "framework/core/SceneSingleton.h"
#include "framework/core/UniformScene.h"
#include "framework/services/ProcedureController.h"
#include "framework/ui/UIManager.h"
#include "tests/support/Test.h"

// The framework knows the save manager by name only.
class DataManager {};

namespace {

using testing::ElementsAre;

struct Ping : BaseEvent {};
class Keeper : public SceneSingleton<Keeper> {};

void WriteScene(const std::string& name) {
    test::WriteContent("Resources/Scenes/" + name + ".xml",
                       R"(<Scene><Canvas name="Canvas"/><GameLoader name="loader"/></Scene>)");
}

void StartInLoadScene() {
    // Both files have to exist before loading, as the tests go on from LoadScene to GameScene.
    WriteScene("LoadScene");
    WriteScene("GameScene");
    test::LoadScene("LoadScene");
}

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const auto& root : Scenes::Roots()) names.push_back(root->name);
    return names;
}

Routine CountFrames(int* frames) {
    // Counts after each wait, so a routine that is ended before its first resumption leaves the
    // counter at 0.
    for (;; ++*frames) co_await NextFrame{};
}

TEST(SceneController, StartsTheApplicationInOrderAndOnlyOnce) {
    // The hooks are set before the first scene loads, because start-up calls them and their log
    // lines are part of the order checked below.
    GameHooks::Instance().initNetwork = [] { Log::Info("network"); };
    GameHooks::Instance().data = []() -> DataManager& {
        static DataManager data;
        GI::Config();  // re-enters the locator before the reader's turn
        Log::Info("data");
        return data;
    };
    StartInLoadScene();

    EXPECT_THAT(test::LogLines(), ElementsAre("Scene初始化 : [LoadScene]", "network", "GI Init Start", "data",
                                              testing::HasSubstr("AssetBundles/config"), "GI Init Completed"));
    EXPECT_TRUE(std::filesystem::exists(Application::SavesFolder() + "/SettingData.json"));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    const auto roots = RootNames();
    // The scene file's loader is no longer among the roots when start-up is done.
    EXPECT_THAT(roots, testing::UnorderedElementsAre("Canvas", "SceneDispatcher", "GameManager", "AudioManager",
                                                     "TemplatePoolHost", "AlertCanvas"));
    EXPECT_EQ(GI::UIMgr().AlertCanvas()->sortingOrder, 99);
    EXPECT_NE(GI::SceneCtrl().GetScene<LoadScene>(), nullptr);
    EXPECT_EQ(GI::SceneCtrl().GetScene<GameScene>(), nullptr);

    GI::SceneCtrl().LoadScene(SceneClass::Of<GameScene>());
    // The old scene's controller is gone as soon as LoadScene returns; a new one is there after
    // the frames below.
    EXPECT_EQ(GI::ClownCtrl(), nullptr);
    test::RunFrames(2);

    // Six lines came from start-up and one from the new scene, so no service was initialised
    // twice. The unchanged set of roots shows the same for the nodes.
    EXPECT_EQ(test::LogLines().size(), 7u);
    EXPECT_EQ(test::LogLines().back(), "Scene初始化 : [GameScene]");
    EXPECT_THAT(RootNames(), testing::UnorderedElementsAreArray(roots));
    EXPECT_NE(GI::SceneCtrl().GetScene<GameScene>(), nullptr);
    EXPECT_NE(GI::ClownCtrl(), nullptr);
}

TEST(SceneController, AChangeEndsWhatBelongsToTheSceneAndKeepsTheRest) {
    StartInLoadScene();
    const auto keeper = Node::Create("keeper")->Add<Keeper>();
    int pings = 0;
    int routineFrames = 0;
    int ticks = 0;
    keeper->AddEvent<Ping>([&] { ++pings; });
    // Still queued when the scene changes. It is lost with the old loop, as is the handler, so
    // pings stays 0 even after the Ping sent later.
    keeper->PostEvent(Ping{});
    keeper->StartRoutine(CountFrames(&routineFrames));
    ProcedureController().Excute(CountFrames(&routineFrames));
    // Duration 0 fires once a frame. The timer belongs to the surviving keeper, so it ticks
    // through the change: 3 frames and then 1 make 4.
    keeper->StartTimer([&] { ++ticks; }, 0);
    GI::PoolMgr().CreatePool("coins", Node::Create("coin"), 2);
    GI::UIMgr().AddPanelCount(3);

    GI::SceneCtrl().LoadScene("GameScene");
    test::RunFrames(3);
    keeper->SendEvent(Ping{});
    // A second Keeper does not replace the first: its reference is empty after a frame, and
    // Instance still gives the original.
    const auto latecomer = Node::Create("keeper")->Add<Keeper>();
    test::RunFrames();

    EXPECT_EQ(pings, 0);
    EXPECT_EQ(routineFrames, 0);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(GI::PoolMgr().GetPool("coins"));
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 0);
    EXPECT_FALSE(latecomer);
    EXPECT_EQ(Keeper::Instance(), keeper);
}

TEST(SceneController, AnUnknownSceneLeavesTheCurrentOneRunning) {
    test::LoadScene("Stage");
    // The load fails before anything of the current scene is torn down. The name below is
    // UniformScene although the file is called Stage.
    EXPECT_THROW(GI::SceneCtrl().LoadScene("Nowhere"), ContentError);
    EXPECT_EQ(GI::SceneCtrl().CurSceneName(), "UniformScene");
    EXPECT_FALSE(SceneController::Scene().IsDestroyed());
}

TEST(SceneController, APreloadedSceneWaitsForChangeScene) {
    StartInLoadScene();
    const auto operation = GI::SceneCtrl().PreLoadScene(SceneClass::Of<GameScene>());
    // Five frames are run to show that the loaded scene does not take over by itself; it needs its
    // operation handed to ChangeScene.
    test::RunFrames(5);
    EXPECT_FALSE(SceneController::Scene().IsDestroyed());
    EXPECT_EQ(GI::SceneCtrl().CurSceneName(), "LoadScene");

    GI::SceneCtrl().ChangeScene(*operation);
    test::RunFrames();
    EXPECT_EQ(GI::SceneCtrl().CurSceneName(), "GameScene");
}

TEST(SceneController, ABackgroundLoadEndsTheSceneAtOnceAndAnUnloadLeavesItsObject) {
    StartInLoadScene();
    const auto loading = GI::SceneCtrl().LoadSceneAsync(SceneClass::Of<GameScene>());
    // Unlike a preload, this ends the old scene before the new one is ready.
    EXPECT_TRUE(SceneController::Scene().IsDestroyed());
    ASSERT_TRUE(test::RunUntil([&] { return loading->done; }, 1));
    EXPECT_EQ(GI::SceneCtrl().CurSceneName(), "GameScene");

    const auto unloading = GI::SceneCtrl().UnLoadScene(SceneClass::Of<GameScene>());
    ASSERT_TRUE(test::RunUntil([&] { return unloading->done; }, 1));
    // Unloading removes the scene's nodes, but the scene object stays undestroyed and GameManager
    // stays alive.
    EXPECT_FALSE(Scenes::FindActive("Canvas"));
    EXPECT_TRUE(GameManager::Instance());
    EXPECT_FALSE(SceneController::Scene().IsDestroyed());
}

TEST(SceneController, RefusesASceneNamedLikeAClassThatIsNoScene) {
    // GameManager is a real class but not a scene. The load logs an error and goes on with no
    // current scene, and the loader node stays in place.
    WriteScene("GameManager");
    test::ExpectError("没找到对应的场景类");
    test::LoadScene("GameManager");
    EXPECT_EQ(SceneController::Instance().CurScene(), nullptr);
    EXPECT_TRUE(Scenes::FindActive("loader"));
}

TEST(GameManager, LendsItsFrameAndFocusSteps) {
    test::LoadScene("Stage");
    std::string heard;
    GameManager::Instance()->OnUpdate.Add(Owner::Forever(), [&] { heard += "frame "; });
    GameManager::Instance()->ApplicationFocusDo.Add(Owner::Forever(), [&](bool on) { heard += on ? "in " : "out "; });
    // Registered last but heard before OnUpdate, since timers run earlier in the frame. The focus
    // change is heard at once, ahead of both frames, and the one-shot is silent in the second.
    GI::TimerMgr().StartOnceTimer({Owner::Forever(), [&](ITimer&) { heard += "timer "; }}, 0);
    Application::SetFocused(false);
    test::RunFrames(2);
    EXPECT_EQ(heard, "out timer frame frame ");
}

}  // namespace
