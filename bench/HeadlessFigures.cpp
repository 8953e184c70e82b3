#include "bench/FightWatch.h"
#include "bench/Figures.h"
#include "bench/Gauges.h"
#include "engine/core/Signal.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasDrawing.h"
#include "tests/harness/GameRun.h"
#include "tests/support/Frames.h"

namespace bench {
namespace {

constexpr int kHour = 3600;
constexpr int kSoakHours = 12;
constexpr int kTimedFrames = 7200;

// The late-game fight at fixed frames, as fast as the machine allows.
class HeadlessFight {
public:
    HeadlessFight() { game.Start(test::LatePlayer); }

    void Run(int seconds, const Action& everySecond = {}) {
        for (int second = 0; second < seconds; ++second) {
            test::RunSeconds(1);
            watch.Attend();
            if (everySecond) everySecond();
        }
    }

    test::GameRun game;
    FightWatch watch;
};

}  // namespace

double Speedup() {
    HeadlessFight fight;
    const double start = WallSeconds();
    fight.Run(kHour);
    return kHour / (WallSeconds() - start);
}

double FrameCpuMilliseconds(int width) {
    HeadlessFight fight;
    DrawList list;
    Renderer renderer;
    Bitmap picture(width, HeightFor(width));
    std::vector<double> seconds;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const double start = ThreadCpuSeconds();
        test::RunFrames();
        DrawCanvases(list);
        // The comparison with the last frame is made in Draw, with the painting, and is not counted.
        seconds.push_back(ThreadCpuSeconds() - start);
        // Not counted, but it leaves the processor's caches as cold as a real frame finds them.
        renderer.Draw(list, picture.View());
        fight.watch.Attend();
    }
    return Percentile(seconds, 0.99) * 1000;
}

double MemoryGrowthMegabytes() {
    HeadlessFight fight;
    DrawList list;
    const Action layOut = [&] { DrawCanvases(list); };
    fight.Run(kHour, layOut);
    const double early = ResidentMegabytes();
    fight.Run((kSoakHours - 1) * kHour, layOut);
    return ResidentMegabytes() - early;
}

}  // namespace bench
