/*
 * Checks reuse in the node pool and the plain object pool, and the text report on live objects and
 * event handlers. Both pools keep released items up to their room and hand them out again before
 * making new ones. The report lists objects that wait for their first frame apart from those
 * already being updated, so the tests run frames between creation and inspection.
 */
#include <fstream>
#include <sstream>

#include "framework/core/BaseScene.h"
#include "framework/core/GI.h"
#include "framework/core/MemoryDetector.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ObjectPoolManager.h"
#include "framework/core/SceneController.h"
#include "tests/framework/StageTest.h"

namespace {

using namespace Corvane;
using PoolTest = StageTest;
using MemoryDetectorTest = StageTest;

TEST_F(PoolTest, KeepsAsManyIdleNodesAsItHasRoomForAndEachOnlyOnce) {
    const auto original = Node::Create("coin");
    const auto purse = Node::Create("purse");
    const auto pool = GI::PoolMgr().CreatePool("coins", original, 2);
    // The name is taken, so the existing pool comes back. It adopts purse as the parent, which the
    // child count shows, but keeps its room of 2 instead of 9.
    EXPECT_EQ(GI::PoolMgr().CreatePool("coins", nullptr, purse, false, 9), pool);
    const Ref<Node> coins[] = {pool->Acquire(), pool->Acquire(), pool->Acquire()};
    EXPECT_EQ(purse->ChildCount(), 3);

    // The loop releases this coin a second time, and it must count once. Then coins 0 and 1 fill
    // the room of 2 and coin 2 is destroyed; the next Acquire returns coin 1, the last one stored.
    pool->Release(coins[0]);
    for (const auto& coin : coins) pool->Release(coin);
    test::RunFrames();
    EXPECT_FALSE(original);
    EXPECT_FALSE(coins[0]->ActiveSelf());
    EXPECT_FALSE(coins[2]);
    EXPECT_EQ(pool->Acquire(), coins[1]);
    EXPECT_TRUE(coins[1]->ActiveInTree());

    // Destroys the idle coin 0; coin 1 is in use at this point and survives.
    GI::PoolMgr().DestroyPool("coins");
    test::RunFrames();
    EXPECT_FALSE(coins[0]);
    EXPECT_TRUE(coins[1]);
}

TEST(ObjectPool, ReusesWhatItHasRoomFor) {
    ObjectPool<int> pool(1);
    pool.Release(std::make_unique<int>(1));
    // The room of 1 is already taken, so this value is discarded. The second Acquire below
    // therefore makes a new int, which is 0.
    pool.Release(std::make_unique<int>(2));
    EXPECT_EQ(*pool.Acquire(), 1);
    EXPECT_EQ(*pool.Acquire(), 0);
}

struct Ping : BaseEvent {};
struct Walker : SceneObject, IUpdate {
    void Update() override {}
};

TEST_F(MemoryDetectorTest, ReportsObjectsAndHandlersInGb2312) {
    // Two walkers exist before the frame, which moves them into the update container. The third is
    // made after it and is still in PreContainer when the report is written, hence the counts 2
    // and 1.
    const auto walker = BaseObject::Make<Walker>();
    BaseObject::Make<Walker>();
    test::RunFrames();
    BaseObject::Make<Walker>();
    walker->AddEvent<Ping>(walker.Get(), &Walker::Update);

    const MemoryDetector detector(SceneController::Scene().updateController, SceneController::Scene().loop);
    const std::string path = test::TempFolder() + "/report.txt";
    detector.MemoryReport(path);
    std::ostringstream report;
    report << std::ifstream(path).rdbuf();

    // Written as bytes, so that the comparison is with GB2312 text and does not depend on the
    // encoding of this source.
    const std::string colon = "\xA3\xBA\r\n";
    const std::string totals = "\xCD\xB3\xBC\xC6\xD0\xC5\xCF\xA2" + colon;
    EXPECT_THAT(report.str(),
                testing::StartsWith("PreContainer:\r\n[0]:Type:Walker\r\n\r\nUpdateContainer:\r\n"
                                    "[0]:Type:ClownController\r\n[1]:Type:Walker\r\n[2]:Type:Walker\r\n\r\n"
                                    "PreContainer" +
                                    totals + "Type:Walker Count:1\r\n\r\nUpdateContainer" + totals +
                                    "Type:ClownController Count:1\r\nType:Walker Count:2\r\n\r\nEventLoop" + colon));
    EXPECT_THAT(report.str(), testing::HasSubstr("EventType : Ping\r\n[0] Type:Walker Method:"));
    EXPECT_THAT(report.str(), testing::EndsWith("EventType:Ping Count:1\r\n\r\n"));
    // Uses the report file just written as a folder, which cannot work, so the failure has to
    // surface as an exception.
    EXPECT_THROW(detector.MemoryReport(path + "/below/a/file"), std::system_error);
}

}  // namespace
