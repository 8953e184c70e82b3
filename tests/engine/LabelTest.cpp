#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/graphics/TextPicture.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/Test.h"

namespace {

Ref<Label> MakeLabel(const std::string& attributes) {
    return test::Build("<Label name='label' fontSize='40' " + attributes + "/>")->Get<Label>();
}

Vec2 SizeOf(const std::string& text) {
    const Ref<Label> label = MakeLabel("");
    label->text = text;
    return label->PreferredSize();
}

// White letters in a blue outline, painted as a window with that many pixels to a canvas unit paints them.
Bitmap Painted(const std::string& text, float fontSize, float outline, float pixelsPerUnit) {
    const Ref<Label> label = test::Build(fmt::format("<Label name='label' text='{}' fontSize='{}' outline='{}' "
                                                     "color='#ffffff' outlineColor='#0000ff'/>",
                                                     text, fontSize, outline))
                                 ->Get<Label>();
    TextLayout layout;
    return TextPicture::Paint(layout.Arranged(*label, {0, 0}), pixelsPerUnit).bitmap;
}

int Alpha(Pixel pixel) {
    return static_cast<int>(pixel >> 24);
}

// Only the letters have red, so what has more alpha than red is outline.
int Red(Pixel pixel) {
    return static_cast<int>(pixel >> 16 & 255);
}

// In pixels: the outline beside one side of the stem of an I, halfway up.
float RingBesideAStem(const Bitmap& picture) {
    std::vector<int> inked;
    for (int y = 0; y < picture.height; ++y) {
        if (std::ranges::any_of(std::span(picture.Row(y), picture.width), [](Pixel p) { return Red(p) > 0; })) {
            inked.push_back(y);
        }
    }
    const Pixel* row = picture.Row((inked.front() + inked.back()) / 2);
    int ring = 0;
    for (int x = 0; x < picture.width; ++x) ring += Alpha(row[x]) - Red(row[x]);
    return static_cast<float>(ring) / 255 / 2;
}

// Of the pixels that have ink on all four sides, as in the counter of a 0, the least share that the outline covers.
float LeastOutlineInACounter(const Bitmap& picture) {
    const auto inked = [&](int x, int y) { return Red(picture.Row(y)[x]) >= 128; };
    const auto reaches = [&](int x, int y, int dx, int dy) {
        for (x += dx, y += dy; x >= 0 && y >= 0 && x < picture.width && y < picture.height; x += dx, y += dy) {
            if (inked(x, y)) return true;
        }
        return false;
    };
    int least = 255;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!inked(x, y) && reaches(x, y, 1, 0) && reaches(x, y, -1, 0) && reaches(x, y, 0, 1) &&
                reaches(x, y, 0, -1)) {
                least = std::min(least, Alpha(picture.Row(y)[x]) - Red(picture.Row(y)[x]));
            }
        }
    }
    return static_cast<float>(least) / 255;
}

}  // namespace

// An outline may be as wide as a stroke's share (0.155) of each pixel of size beyond 12, and keeps its own width where
// that is less.
TEST(Label, AnOutlineIsNoWiderThanTheSizeAtWhichItsTextIsDrawnAllows) {
    constexpr float kSmallWindow = 515.0f / 1080;
    const struct {
        float fontSize;
        float outline;
        float pixelsPerUnit;
        float ring;
    } cases[] = {
        // Titles and button texts in a window 1080 wide keep theirs, and a reward in one twice as wide.
        {56, 5, 1, 5},
        {46, 4, 1, 4},
        {64, 5, 2, 10},
        // Counts, a text shrunk to fit, and titles in a window 515 wide.
        {36, 4, 1, 0.155f * (36 - 12)},
        {24, 4, 1, 0.155f * (24 - 12)},
        {46, 4, kSmallWindow, 0.155f * (46 * kSmallWindow - 12)},
        {56, 5, kSmallWindow, 0.155f * (56 * kSmallWindow - 12)},
        // Below 12 pixels.
        {10, 2, 1, 0},
        {36, 4, 0.3f, 0},
    };
    for (const auto& [fontSize, outline, pixelsPerUnit, ring] : cases) {
        EXPECT_NEAR(RingBesideAStem(Painted("I", fontSize, outline, pixelsPerUnit)), ring, 0.06f)
            << fontSize << " with " << outline << " at " << pixelsPerUnit;
    }
}

// The sign-in panel's counts, in a window 515 wide, where a ring of the outline's own width fills their counters.
TEST(Label, SmallDigitsKeepTheirCountersMostlyFreeOfOutline) {
    for (const char* digit : {"0", "6", "8", "9"}) {
        EXPECT_LT(LeastOutlineInACounter(Painted(digit, 36, 4, 515.0f / 1080)), 0.4f) << digit;
    }
}

TEST(Label, OnlyItsOwnTagsAreTakenOutOfTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a<u>b<color=#00ff00>c</color></u></color>d", "abcd"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<<u>x</u>>", "<x>"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"</color>stray<color=red>open", "strayopen"},
        {"cut <color=re", "cut <color=re"},
    };
    const Ref<Label> label = MakeLabel("");
    for (const auto& [text, plain] : cases) {
        label->text = text;
        EXPECT_EQ(label->PlainText(), plain);
        EXPECT_FLOAT_EQ(label->PreferredSize().x, SizeOf(plain).x) << text;
    }
    label->text = "<u>x</u>";
    label->richText = false;
    EXPECT_EQ(label->PlainText(), "<u>x</u>");
    EXPECT_GT(label->PreferredSize().x, 3 * SizeOf("x").x);
}

TEST(Label, MeasuresWithKerningAndTheFallbackFont) {
    EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x - 0.5f);
    EXPECT_NEAR(SizeOf("勇者们").x, 3 * 40, 0.1f);
    EXPECT_FLOAT_EQ(SizeOf("a\xff!").x, SizeOf("a\uFFFD!").x);
    EXPECT_FLOAT_EQ(SizeOf("a\xe4\xb8").x, SizeOf("a\uFFFD").x);
}

TEST(Label, WrapsBetweenWordsAndIdeographs) {
    const float line = SizeOf("x").y;
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"one two", SizeOf("one two").x, 1},
        {"one two", SizeOf("one two").x - 1, 2},
        {"one   one one", SizeOf("one").x, 3},
        {"a\n\nb\n", 500, 4},
        {"mmmmmm", SizeOf("mm").x, 3},
        {"mmm", 1, 3},
        {"勇者勇者勇者", 125, 2},
        // The comma may not start a line, so it takes its neighbour along.
        {"勇者勇，勇者", 125, 3},
    };
    for (const auto& [text, width, lines] : cases) {
        const Ref<Label> label = MakeLabel("wrap='true'");
        label->GetNode()->SetSize({width, 0});
        label->text = text;
        EXPECT_NEAR(label->PreferredSize().y, line * static_cast<float>(lines), 0.01f) << text << " in " << width;
    }
}

TEST(Label, AFittedNodeFollowsTheTextAtOnce) {
    const Ref<Label> wide = MakeLabel("size='10 77' fit='Width' text='a'");
    wide->text = "a longer text";
    EXPECT_EQ(wide->GetNode()->Size(), (Vec2{SizeOf("a longer text").x, 77}));
    wide->fontSize = 80;
    EXPECT_FLOAT_EQ(wide->GetNode()->Size().x, 2 * SizeOf("a longer text").x);

    const Ref<Label> tall = MakeLabel("size='100 0' fit='Height' wrap='true' lineSpacing='2'");
    tall->text = "one two";
    EXPECT_EQ(tall->GetNode()->Size(), (Vec2{100, 3 * SizeOf("x").y}));

    const Ref<Label> hidden = MakeLabel("fit='Both' active='false'");
    hidden->text = "never shown";
    EXPECT_EQ(hidden->GetNode()->Size(), SizeOf("never shown"));
}
