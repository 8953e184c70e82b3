#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/DamageTracker.h"
#include "engine/graphics/LaneWidth.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/DrawnTwice.h"
#include "tests/support/Test.h"

namespace {

// Pictures of every kind: sliced, turned, tinted, faded, filled, additive, grey, clipped, and texts.
constexpr const char* kScene = R"(<Image name="ground" anchor="fill" sprite="ui/backdrop">
    <Image name="panel" sprite="ui/bubble" size="600 500" at="0 300"/>
    <Image name="button" sprite="ui/button_blue" size="330 120" at="-200 -300"/>
    <Image name="card" sprite="ui/card" size="200 200" at="250 -250" rotation="12"/>
    <Image name="glow" sprite="ui/glow" at="-100 100" additive="true"/>
    <Image name="plain" size="90 70" at="111.3 -77.7" color="#40c08080"/>
    <Image name="grey" sprite="ui/card_gold" size="150 150" at="-300 600" greyscale="true"/>
    <Image name="left" size="300 40" at="0 -600" fill="Left" fillAmount="0.4" color="#ff8000"/>
    <Image name="round" sprite="ui/check_box" size="140 140" at="300 700" fill="Clockwise" fillAmount="0.6"/>
    <Clip name="window" size="420 300" at="0 -900">
        <Image name="inside" sprite="ui/chest_gold" at="60 30"/>
        <Label name="scrolled" text="Scrolled &lt;color=#ff0000>text" fontSize="50" at="-40 -60" size="500 80"/>
    </Clip>
    <Image name="fader" size="400 300" at="-250 -50">
        <CanvasGroup alpha="0.7"/>
        <Image name="faded" sprite="ui/button_gold" size="300 100"/>
        <Label name="fadedText" text="Fading" fontSize="44" outline="4"/>
    </Image>
    <Label name="title" text="Brasklet" fontSize="90" at="0 900" outline="6" size="700 120"/>
    <Label name="number" text="-1234" fontSize="60" at="330 -30" rotation="-8" size="300 90"/>
</Image>)";

constexpr const char* kNodes[] = {"panel",  "button", "card",     "glow",  "plain", "grey",      "left",  "round",
                                  "window", "inside", "scrolled", "fader", "faded", "fadedText", "title", "number"};

// Changes a few things at random, as a game's frame does; some frames change nothing.
class Mutator {
public:
    explicit Mutator(const Ref<Node>& root) : root(root) {}

    void Step() {
        const int changes = Pick(0, 3);
        for (int i = 0; i < changes; ++i) Change(*root->FindDescendant(kNodes[Pick(0, std::size(kNodes) - 1)]));
    }

private:
    int Pick(int low, int high) { return random.Range(low, high + 1); }
    float Between(float low, float high) { return random.Range(low, high); }

    void Change(Node& node) {
        const Ref<Image> image = node.Find<Image>();
        const Ref<Label> label = node.Find<Label>();
        switch (Pick(0, 9)) {
            case 0: node.anchoredPosition += Vec2{Between(-9, 9), Between(-9, 9)}; break;
            case 1: node.anchoredPosition.x += 0.37f; break;
            case 2: node.rotation = Pick(0, 1) ? 0 : Between(-40, 40); break;
            case 3: node.scale = Vec2{1, 1} * Between(0.6f, 1.3f); break;
            case 4: node.SetActive(!node.ActiveSelf()); break;
            case 5: node.SetSiblingIndex(Pick(0, 3)); break;
            case 6:
                if (image) image->color = Color{Between(0, 1), Between(0, 1), Between(0, 1), Between(0.2f, 1)};
                if (label) label->color = Color::Rgb(static_cast<unsigned>(Pick(0, 0xffffff)));
                break;
            case 7:
                if (image) image->fillAmount = Between(0, 1);
                if (label) label->text = std::to_string(Pick(-999, 99999));
                break;
            case 8:
                if (const Ref<CanvasGroup> group = node.Find<CanvasGroup>()) group->alpha = Between(0, 1);
                if (image) image->greyscale = !image->greyscale;
                break;
            default: break;
        }
    }

    Ref<Node> root;
    RandomGenerator random{7};
};

std::int64_t Pixels(const std::vector<PixelArea>& areas) {
    std::int64_t sum = 0;
    for (const PixelArea& area : areas) sum += static_cast<std::int64_t>(area.Width()) * area.Height();
    return sum;
}

// The scene, drawn by one renderer onto one target that keeps each frame.
class SceneOnATarget {
public:
    explicit SceneOnATarget(int width) : root(test::Build(kScene)), target(width, HeightFor(width)) {}

    // What the canvases show now; gives the areas drawn.
    const std::vector<PixelArea>& Draw() {
        DrawCanvases(list);
        return renderer.Draw(list, target.View());
    }
    std::int64_t Whole() const { return static_cast<std::int64_t>(target.width) * target.height; }

    const Ref<Node> root;

private:
    Renderer renderer;
    Bitmap target;
    DrawList list;
};

}  // namespace

TEST(IncrementalDrawing, RandomChangesDrawWhatWholeFramesDraw) {
    const Ref<Node> root = test::Build(kScene);
    Mutator mutator(root);
    for (const int width : {515, 540, 1080}) {
        test::DrawnTwice drawing(width);
        for (int frame = 0; frame < 150; ++frame) {
            mutator.Step();
            test::RunFrames();
            ASSERT_TRUE(drawing.Draw());
        }
        EXPECT_LT(drawing.DrawnShare(), 0.5) << width;
    }
}

// Eight or sixteen pixels at a time, where the processor can, must give the bytes that four give: the scene is drawn
// each way, at odd widths too, as it changes at random, whole and in parts by turns, so that rows start and end
// anywhere in a group. Each way has its own renderer, which sees every frame, so that they keep the same textures.
TEST(IncrementalDrawing, WiderLanesDrawWhatFourDraw) {
    if (lanes::WidestLanes() == 4) GTEST_SKIP() << "This processor paints four pixels at a time only";
    struct Restore {
        ~Restore() { lanes::UseLanes(lanes::WidestLanes()); }
    } restore;
    const Ref<Node> root = test::Build(kScene);
    Mutator mutator(root);
    DrawList list;
    for (const int width : {515, 540, 1079}) {
        struct Way {
            Way(int lanes, int width) : lanes(lanes), picture(width, HeightFor(width)) {}
            int lanes;
            Renderer renderer{1};
            Bitmap picture;
        };
        std::vector<std::unique_ptr<Way>> ways;
        for (int count = 4; count <= lanes::WidestLanes(); count *= 2)
            ways.push_back(std::make_unique<Way>(count, width));
        for (int frame = 0; frame < 40; ++frame) {
            mutator.Step();
            // Through every angle, so that turned quads start and end anywhere in a group of pixels.
            root->FindDescendant("card")->rotation += 7.3f;
            test::RunFrames();
            DrawCanvases(list);
            for (const auto& way : ways) {
                lanes::UseLanes(way->lanes);
                ASSERT_EQ(lanes::Lanes(), way->lanes);
                if (frame % 2 == 0) way->renderer.Invalidate();
                way->renderer.Draw(list, way->picture.View());
            }
            for (const auto& way : ways) {
                ASSERT_EQ(way->picture.pixels, ways.front()->picture.pixels)
                    << way->lanes << " lanes, frame " << frame << " at " << width << " px";
            }
        }
    }
}

// Paced as the window paces it, the renderer keeps a frame on one thread or shares it out as it judges the cost.
TEST(IncrementalDrawing, OnOneThreadTooAndOnTwoAndPaced) {
    const Ref<Node> root = test::Build(kScene);
    Mutator mutator(root);
    for (const auto& [threads, period] : {std::pair{1, 0.0}, {2, 0.0}, {4, 1.0 / 60}, {4, 1e-6}}) {
        test::DrawnTwice drawing(540, threads);
        drawing.Incremental().PaceFrames(period);
        for (int frame = 0; frame < 60; ++frame) {
            mutator.Step();
            ASSERT_TRUE(drawing.Draw());
        }
    }
}

TEST(IncrementalDrawing, AStillFrameDrawsNothingAndAMoveOnlyTheTilesItTouches) {
    SceneOnATarget scene(540);
    EXPECT_EQ(Pixels(scene.Draw()), scene.Whole());
    EXPECT_TRUE(scene.Draw().empty());

    // 90 x 70 canvas units are 45 x 35 pixels, within a tile more each way at either place.
    scene.root->FindDescendant("plain")->anchoredPosition.x += 200;
    const std::int64_t moved = Pixels(scene.Draw());
    constexpr int kTile = DamageTracker::kTile;
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, 2 * (45 + 2 * kTile) * (35 + 2 * kTile));

    scene.root->FindDescendant("plain")->Get<Image>()->color.a = 0.3f;
    EXPECT_GT(Pixels(scene.Draw()), 0);
}

TEST(IncrementalDrawing, AnotherTargetOrAnInvalidatedOneIsDrawnWhole) {
    test::Build(kScene);
    Renderer renderer;
    Bitmap first(540, HeightFor(540));
    Bitmap second(540, HeightFor(540));
    DrawList list;
    DrawCanvases(list);
    const std::int64_t whole = std::int64_t{540} * HeightFor(540);
    EXPECT_EQ(Pixels(renderer.Draw(list, first.View())), whole);
    EXPECT_EQ(Pixels(renderer.Draw(list, second.View())), whole);
    EXPECT_TRUE(renderer.Draw(list, second.View()).empty());
    renderer.Invalidate();
    EXPECT_EQ(Pixels(renderer.Draw(list, second.View())), whole);
    EXPECT_EQ(first.pixels, second.pixels);

    Bitmap small(100, 217);
    EXPECT_EQ(Pixels(renderer.Draw(list, small.View())), std::int64_t{100} * 217);
}

TEST(IncrementalDrawing, ADroppedTextureRedrawsEverything) {
    SceneOnATarget scene(270);
    scene.Draw();
    // The old text's picture is dropped once it has been idle for ten seconds.
    scene.root->FindDescendant("title")->Get<Label>()->text = "Changed";
    bool wholeAgain = false;
    for (int frame = 0; frame < 1300 && !wholeAgain; ++frame) {
        test::RunFrames();
        wholeAgain = Pixels(scene.Draw()) == scene.Whole();
    }
    EXPECT_TRUE(wholeAgain);
}

TEST(DamageTracker, ComparesWhatIsDrawnAndNotWhereItIsKept) {
    Quad quad{.toCanvas = {{1, 0}, {0, 1}, {}}, .rect = {{0, 0}, {10, 10}}, .shown = {{0, 0}, {10, 10}}};
    const ResolvedQuad base{.quad = quad, .textureId = 3, .area = {0, 0, 10, 10}};
    ResolvedQuad other = base;
    EXPECT_TRUE(DrawnAlike(base, other));
    other.quad.color.g = 0.5f;
    EXPECT_FALSE(DrawnAlike(base, other));
    other = base;
    other.textureId = 4;
    EXPECT_FALSE(DrawnAlike(base, other));
    other = base;
    other.quad.clip.max.x = 5;
    EXPECT_FALSE(DrawnAlike(base, other));
    other = base;
    other.quad.sweep = -1;
    EXPECT_FALSE(DrawnAlike(base, other));
    other = base;
    other.quad.additive = true;
    EXPECT_FALSE(DrawnAlike(base, other));
    other = base;
    other.quad.toCanvas.origin.x = -0.0f;
    EXPECT_FALSE(DrawnAlike(base, other));

    // A text may point elsewhere from one frame to the next; its picture tells.
    const TextBlock block;
    other = base;
    other.quad.text = &block;
    EXPECT_TRUE(DrawnAlike(base, other));
}

// Each of these lies within one tile, whether tiles are of 16, 32 or 64 pixels.
ResolvedQuad SmallQuadAt(int x, int y) {
    return {.textureId = static_cast<std::uint64_t>(x * 1000 + y), .area = {x + 1, y + 1, x + 11, y + 11}};
}

std::vector<PixelArea> TileAt(int x, int y) {
    constexpr int kTile = DamageTracker::kTile;
    return {{x / kTile * kTile, y / kTile * kTile, x / kTile * kTile + kTile, y / kTile * kTile + kTile}};
}

TEST(DamageTracker, AQuadAddedOrRemovedDamagesItselfAlone) {
    const auto at = SmallQuadAt;
    const std::vector<ResolvedQuad> before{at(0, 0), at(128, 0), at(256, 0), at(320, 320)};
    const std::vector<ResolvedQuad> added{at(0, 0), at(128, 192), at(128, 0), at(256, 0), at(320, 320)};
    DamageTracker tracker;
    EXPECT_EQ(tracker.Compare(before, 400, 400).size(), 1u);
    EXPECT_TRUE(tracker.Compare(before, 400, 400).empty());
    EXPECT_EQ(tracker.Compare(added, 400, 400), TileAt(128, 192));
    EXPECT_EQ(tracker.Compare(before, 400, 400), TileAt(128, 192));

    // Of two that change places, one is taken for moved: the other keeps its place under and over the rest.
    const std::vector<ResolvedQuad> swapped{at(0, 0), at(256, 0), at(128, 0), at(320, 320)};
    EXPECT_EQ(tracker.Compare(swapped, 400, 400), TileAt(256, 0));
    tracker.Invalidate();
    EXPECT_EQ(tracker.Compare(swapped, 400, 400), (std::vector<PixelArea>{{0, 0, 400, 400}}));
}

TEST(DamageTracker, WhatChangesUnderASolidQuadDoesNoDamage) {
    ResolvedQuad panel = SmallQuadAt(0, 0);
    panel.area = panel.solid = {0, 0, 200, 200};
    const ResolvedQuad under = SmallQuadAt(64, 64);
    const ResolvedQuad moved = SmallQuadAt(96, 64);
    const ResolvedQuad outside = SmallQuadAt(256, 64);
    DamageTracker tracker;
    tracker.Compare(std::vector{under, outside, panel}, 400, 400);
    EXPECT_TRUE(tracker.Compare(std::vector{moved, outside, panel}, 400, 400).empty());
    // Over it, or with the panel gone, it shows.
    EXPECT_EQ(tracker.Compare(std::vector{outside, panel, under}, 400, 400), TileAt(64, 64));
    constexpr int kSide = (200 + DamageTracker::kTile - 1) / DamageTracker::kTile * DamageTracker::kTile;
    EXPECT_EQ(Pixels(tracker.Compare(std::vector{outside, under}, 400, 400)), kSide * kSide);
}

// A figure that keeps moving, over layers that mostly keep still: the tiles under it are painted from the figure up.
// The layers are see-through, so that each shows wherever the figure goes in the order.
constexpr const char* kLayers = R"(<Image name="ground" anchor="fill" sprite="ui/backdrop">
    <Image name="card" sprite="ui/card" size="700 700" rotation="4" color="#ffffffd0"/>
    <Image name="spare" sprite="ui/chest_gold" at="-60 -30" active="false"/>
    <Image name="below" sprite="ui/bubble" size="420 380" at="40 20" color="#e0f0ffc0"/>
    <Image name="figure" sprite="ui/card_gold" size="300 300" rotation="10"/>
    <Image name="lid" size="260 180" at="30 60" color="#306090" active="false"/>
    <Image name="over" sprite="ui/button_blue" size="220 90" at="20 -40"/>
</Image>)";

// Each case changes the layers under or around the figure once, and most undo it later.
struct LayerChange {
    const char* what;
    std::function<void(Node& root, test::DrawnTwice& drawing)> change;
    std::function<void(Node& root, test::DrawnTwice& drawing)> undo;
};

Image& ImageOf(Node& root, const char* name) {
    return *root.FindDescendant(name)->Get<Image>();
}

TEST(IncrementalDrawing, WhatLiesUnderAMovingFigureIsKeptOnlyWhileItStaysTheSame) {
    const auto activate = [](const char* name, bool active) {
        return [=](Node& root, test::DrawnTwice&) { root.FindDescendant(name)->SetActive(active); };
    };
    const auto figureAt = [](int place) {
        return [=](Node& root, test::DrawnTwice&) { root.FindDescendant("figure")->SetSiblingIndex(place); };
    };
    const auto recolour = [](const char* name, Color color) {
        return [=](Node& root, test::DrawnTwice&) { ImageOf(root, name).color = color; };
    };
    const std::vector<LayerChange> cases{
        {"the quad just below takes another colour", recolour("below", {1, 0.5f, 0.5f, 0.8f}),
         recolour("below", {1, 1, 1, 1})},
        {"a quad further below takes another colour", recolour("card", {0.5f, 1, 0.5f, 0.9f}), nullptr},
        {"the quad just below shows another picture",
         [](Node& root, test::DrawnTwice&) { ImageOf(root, "below").sprite = Sprite::Load("ui/card"); }, nullptr},
        {"the quad just below is removed and comes back", activate("below", false), activate("below", true)},
        {"a quad further below is removed and comes back", activate("card", false), activate("card", true)},
        {"a quad is put in further below and taken out", activate("spare", true), activate("spare", false)},
        {"the figure moves down the order and back", figureAt(1), figureAt(3)},
        {"the figure moves to the top and back", figureAt(5), figureAt(3)},
        {"a solid quad comes over part of it and goes", activate("lid", true), activate("lid", false)},
        {"the target changes size and back", [](Node&, test::DrawnTwice& drawing) { drawing.Resize(600); },
         [](Node&, test::DrawnTwice& drawing) { drawing.Resize(540); }},
    };
    for (const int threads : {1, 4}) {
        for (const LayerChange& layers : cases) {
            SCOPED_TRACE(layers.what);
            const Ref<Node> root = test::Build(kLayers);
            Node& figure = *root->FindDescendant("figure");
            test::DrawnTwice drawing(540, threads);
            for (int frame = 0; frame < 24; ++frame) {
                figure.rotation += 1.5f;
                figure.scale = Vec2{1, 1} * (frame % 2 ? 1.02f : 0.98f);
                if (frame == 8) layers.change(*root, drawing);
                if (frame == 14 && layers.undo) layers.undo(*root, drawing);
                // Each case is tried, and stops at its first fault.
                const testing::AssertionResult same = drawing.Draw();
                EXPECT_TRUE(same);
                if (!same) break;
            }
            root->Destroy();
            test::RunFrames();
        }
    }
}

TEST(IncrementalDrawing, WhatLiesUnderTheChangesTakesOneTargetsWorthOfMemoryAndOnlyWhenSomethingChanges) {
    const Ref<Node> root = test::Build(kLayers);
    Node& figure = *root->FindDescendant("figure");
    Renderer renderer;
    DrawList list;
    for (const int width : {540, 600, 270}) {
        Bitmap target(width, HeightFor(width));
        DrawCanvases(list);
        renderer.Draw(list, target.View());
        renderer.Draw(list, target.View());
        // The one kept for another size is gone, and whole frames and still ones keep nothing.
        EXPECT_EQ(renderer.UnderlayBytes(), 0u) << width;
        figure.rotation += 3;
        DrawCanvases(list);
        renderer.Draw(list, target.View());
        EXPECT_EQ(renderer.UnderlayBytes(), target.pixels.size() * sizeof(Pixel)) << width;
    }
}

// One tile's quads, frame after frame, and how its damage is painted: from which quad, and where its pixels are kept
// for the next frame. Each quad lies within the first tile; its picture tells it apart.
TEST(DamageTracker, ATileIsPaintedFromItsLowestChangeOverWhatLayBelowIt) {
    const auto quad = [](std::uint64_t picture) { return ResolvedQuad{.textureId = picture, .area = {1, 1, 11, 11}}; };
    ResolvedQuad lid = quad(90);
    lid.area = lid.solid = {0, 0, DamageTracker::kTile, DamageTracker::kTile};
    const ResolvedQuad ground = quad(1);
    const ResolvedQuad card = quad(2);
    const ResolvedQuad over = quad(4);
    const ResolvedQuad added = quad(6);
    const ResolvedQuad otherCard = quad(20);
    constexpr int kNone = DamageTracker::kNone;
    struct Frame {
        const char* what;
        std::vector<ResolvedQuad> quads;
        AreaPlan plan;
    };
    const std::vector<Frame> frames{
        {"the first frame is whole", {ground, card, quad(3), over}, {0, kNone}},
        {"the figure changes: painted whole, kept under it", {ground, card, quad(31), over}, {0, 2}},
        {"and again: painted from it", {ground, card, quad(32), over}, {2, kNone}},
        {"the card under it changes too", {ground, otherCard, quad(33), over}, {0, 1}},
        // Kept under the lowest change of the last two frames.
        {"and then the figure alone", {ground, otherCard, quad(34), over}, {1, kNone}},
        {"a quad added at the bottom moves the rest up", {added, ground, otherCard, quad(35), over}, {0, kNone}},
        {"the figure alone again", {added, ground, otherCard, quad(36), over}, {0, kNone}},
        {"and again: kept under it", {added, ground, otherCard, quad(37), over}, {0, 3}},
        {"and again: painted from its new place", {added, ground, otherCard, quad(38), over}, {3, kNone}},
        {"one removed below it", {added, otherCard, quad(39), over}, {0, 1}},
        {"the figure moves down the order", {added, quad(39), otherCard, over}, {1, kNone}},
        {"and back up", {added, otherCard, quad(39), over}, {1, kNone}},
        {"it changes", {added, otherCard, quad(40), over}, {1, kNone}},
        // The lid hides the change: what lies below the lid is not painted, so it cannot be kept.
        {"a solid lid comes over it", {added, otherCard, quad(41), lid, over}, {1, kNone}},
        {"under the lid the card changes, over it the top", {added, card, quad(42), lid, quad(5)}, {1, kNone}},
        {"the lid goes", {added, card, quad(43), quad(5)}, {1, kNone}},
        {"the figure moves up the order", {added, card, quad(5), quad(43)}, {1, 2}},
        {"and changes there", {added, card, quad(5), quad(44)}, {2, kNone}},
        {"and again", {added, card, quad(5), quad(45)}, {2, 3}},
        {"and again", {added, card, quad(5), quad(46)}, {3, kNone}},
    };
    DamageTracker tracker;
    for (const Frame& frame : frames) {
        tracker.Compare(frame.quads, 64, 64);
        ASSERT_EQ(tracker.Plans().size(), 1u) << frame.what;
        EXPECT_EQ(tracker.Plans()[0], frame.plan) << frame.what;
    }
}

// Figures in two tiles, drawn after both grounds: each tile keeps its own ground, though the quad just below the right
// figure in the order, the left one, changes every frame.
TEST(DamageTracker, WhatChangesInAnotherTileDoesNotCostATileWhatLiesUnderIt) {
    const auto at = [](int x, std::uint64_t picture) {
        ResolvedQuad quad = SmallQuadAt(x, 0);
        quad.textureId = picture;
        return quad;
    };
    DamageTracker tracker;
    for (std::uint64_t frame = 0; frame < 3; ++frame) {
        tracker.Compare(std::vector{at(0, 1), at(32, 2), at(0, 10 + frame), at(32, 20 + frame)}, 64, 16);
    }
    EXPECT_EQ(tracker.Plans(), (std::vector<AreaPlan>{{2, DamageTracker::kNone}, {2, DamageTracker::kNone}}));
}
