#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextBlock.h"
#include "engine/graphics/TextureCache.h"
#include "tests/support/Test.h"

namespace {

// At this canvas scale a picture is kept at its own size: 1024 x 1024 pixels are 4 MiB.
constexpr float kOwnSize = 1 / 1.35f;
constexpr int kSide = 1024;
constexpr std::size_t kPicture = std::size_t{kSide} * kSide * sizeof(Pixel);
constexpr std::size_t kBudget = 40 << 20;
constexpr Vec2 kNoZoom{1, 1};

// Each picture has a file of its own, so that removing the files shows which ones the cache still holds.
class Pictures {
public:
    explicit Pictures(int count) : infos(count) {
        const Bitmap square(kSide, kSide);
        for (int i = 0; i < count; ++i) {
            infos[i].path = "square" + std::to_string(i);
            infos[i].size = {kSide, kSide};
            infos[i].file = test::TempFolder() + "/" + infos[i].path + ".png";
            square.Save(infos[i].file);
        }
    }

    void RemoveFiles() const {
        for (const SpriteInfo& info : infos) std::filesystem::remove(info.file);
    }

    // A picture that the cache no longer holds has to be read again, which now fails and is logged.
    void ExpectHeld(TextureCache& cache, int i, bool held) const {
        if (!held) test::ExpectError("cannot read the picture " + infos[i].file);
        EXPECT_EQ(cache.ForSprite(infos[i], kNoZoom).bitmap != nullptr, held) << infos[i].path;
    }

    std::vector<SpriteInfo> infos;
};

void NextFrames(TextureCache& cache, int frames) {
    for (int i = 0; i < frames; ++i) cache.BeginFrame(kOwnSize);
}

TEST(TextureCache, BeyondItsBudgetItDropsTheLongestIdleAndSparesWhatIsOnTheScreen) {
    TextureCache cache;
    const Pictures pictures(12);
    // Ten fill the budget, one a frame, each asked for twice: the second ask is answered from what the first left,
    // which the drops below must forget. Then the first is drawn again.
    for (int i = 0; i < 10; ++i) {
        NextFrames(cache, 10);
        const Texture texture = cache.ForSprite(pictures.infos[i], kNoZoom);
        ASSERT_NE(texture.bitmap, nullptr);
        ASSERT_EQ(cache.ForSprite(pictures.infos[i], kNoZoom).id, texture.id);
    }
    EXPECT_EQ(cache.Bytes(), 10 * kPicture);
    NextFrames(cache, 10);
    cache.ForSprite(pictures.infos[0], kNoZoom);

    // The eleventh makes room: those idle longest go, the one just drawn stays.
    NextFrames(cache, 1);
    cache.ForSprite(pictures.infos[10], kNoZoom);
    EXPECT_LE(cache.Bytes(), kBudget);
    pictures.RemoveFiles();
    pictures.ExpectHeld(cache, 0, true);
    pictures.ExpectHeld(cache, 10, true);
    pictures.ExpectHeld(cache, 9, true);
    pictures.ExpectHeld(cache, 1, false);
}

TEST(TextureCache, AScreenThatNeedsMoreThanTheBudgetKeepsItAllUntilItIsIdle) {
    TextureCache cache;
    const Pictures pictures(12);
    NextFrames(cache, 1);
    for (const SpriteInfo& info : pictures.infos) ASSERT_NE(cache.ForSprite(info, kNoZoom).bitmap, nullptr);
    EXPECT_EQ(cache.Bytes(), 12 * kPicture);

    // A minute of frames without drawing them lets every one go, at the next clean-up ten seconds on.
    NextFrames(cache, 3600 + 600);
    EXPECT_EQ(cache.Bytes(), 0u);
}

// A picture kept small, whose file can no longer be read when it is wanted larger, is no longer drawn at any size.
TEST(TextureCache, APictureThatCannotBeReadAgainIsDrawnAtNoSize) {
    TextureCache cache;
    const Pictures pictures(1);
    const SpriteInfo& info = pictures.infos[0];
    // In a small window it is kept at a quarter of its size and, for growing, at its size on the canvas.
    cache.BeginFrame(kOwnSize / 4);
    constexpr Vec2 kSmall{0.25f, 0.25f};
    ASSERT_NE(cache.ForSprite(info, kSmall).bitmap, nullptr);
    ASSERT_NE(cache.ForSprite(info, kSmall).bitmap, nullptr);
    pictures.RemoveFiles();
    test::ExpectError("cannot read the picture " + info.file);
    EXPECT_EQ(cache.ForSprite(info, {4, 4}).bitmap, nullptr);
    EXPECT_EQ(cache.ForSprite(info, kSmall).bitmap, nullptr);
}

// A dropped picture costs a whole frame, so a text that is gone is kept for a while, and then for up to as long again.
TEST(TextureCache, ATextIsDroppedOnlyOnceItHasBeenIdleForTenSeconds) {
    TextureCache cache;
    const TextBlock block{.version = 7, .fontSize = 40};
    NextFrames(cache, 1);
    const std::uint64_t id = cache.ForText(block, 1, true).id;
    NextFrames(cache, 599);
    EXPECT_EQ(cache.ForText(block, 1, true).id, id);

    NextFrames(cache, 1199);
    EXPECT_EQ(cache.Evictions(), 0u);
    NextFrames(cache, 1);
    EXPECT_EQ(cache.Evictions(), 1u);
    EXPECT_NE(cache.ForText(block, 1, true).id, id);
}

}  // namespace
