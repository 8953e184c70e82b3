#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/PixelMath.h"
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

// The inks of the tests that follow.
constexpr Color kWhite = Color::Rgb(0xffffff);
// The outlined counts on the sign-in cards, on their parchment.
constexpr Color kDarkOutline = Color::Rgb(0x2b1b24);
constexpr Color kParchment = Color::Rgb(0xfff6dd);
// The yellow and the brown of a skill's numbers that grow and that stay as they are, in the same dark outline.
constexpr Color kYellow = Color::Rgb(0xffd642);
constexpr Color kBrown = Color::Rgb(0x673512);
// Pixels to a canvas unit in a window 446 wide (a 1920 x 1080 display) and 312 wide (a 1366 x 768 laptop).
constexpr float kCommonWindow = 446.0f / 1080;
constexpr float kLaptopWindow = 312.0f / 1080;

struct Painting {
    Bitmap picture;
    Color ink;
    Color ring;
};

// A label painted as a window with that many pixels to a canvas unit paints it.
Painting Painted(const std::string& text, float fontSize, float outline, float pixelsPerUnit, Color ink, Color ring) {
    const Ref<Label> label =
        test::Build(fmt::format("<Label name='label' text='{}' fontSize='{}' outline='{}'/>", text, fontSize, outline))
            ->Get<Label>();
    label->color = ink;
    label->outlineColor = ring;
    TextLayout layout;
    return {TextPicture::Paint(layout.Arranged(*label, {0, 0}), pixelsPerUnit).bitmap, ink, ring};
}

std::string InkName(Color ink) {
    return fmt::format("#{:06x}", ToPixel(ink) & 0xffffff);
}

float ChannelOf(Pixel pixel, int shift) {
    return static_cast<float>(pixel >> shift & 255) / 255;
}

// How much of a pixel the letters cover, and how much the outline shows, told apart by the channel in which their
// inks differ most.
struct Shares {
    float letter;
    float outline;
};

Shares SharesAt(const Painting& painting, int x, int y) {
    struct Channel {
        int shift;
        float ink;
        float ring;
    };
    const Channel channels[] = {{16, painting.ink.r, painting.ring.r},
                                {8, painting.ink.g, painting.ring.g},
                                {0, painting.ink.b, painting.ring.b}};
    const Channel& apart = *std::ranges::max_element(
        channels, {}, [](const Channel& channel) { return std::abs(channel.ink - channel.ring); });
    const Pixel pixel = painting.picture.At(x, y);
    const float covered = ChannelOf(pixel, 24);
    const float letter =
        std::clamp((ChannelOf(pixel, apart.shift) - covered * apart.ring) / (apart.ink - apart.ring), 0.0f, covered);
    return {letter, covered - letter};
}

std::vector<float> Row(const Painting& painting, int y, float Shares::*share) {
    std::vector<float> row;
    for (int x = 0; x < painting.picture.width; ++x) row.push_back(SharesAt(painting, x, y).*share);
    return row;
}

// Halfway up the letters.
int MiddleRow(const Painting& painting) {
    std::vector<int> inked;
    for (int y = 0; y < painting.picture.height; ++y) {
        if (std::ranges::any_of(Row(painting, y, &Shares::letter), [](float share) { return share >= 0.5f; })) {
            inked.push_back(y);
        }
    }
    return (inked.front() + inked.back()) / 2;
}

// In pixels: the outline beside one side of the stem of an I, halfway up.
float RingBesideAStem(const Painting& painting) {
    const std::vector<float> row = Row(painting, MiddleRow(painting), &Shares::outline);
    return std::accumulate(row.begin(), row.end(), 0.0f) / 2;
}

// In pixels: the outline on one side of the counter of an O, halfway up, from the middle of one stroke to the middle of
// the other.
float RingInACounter(const Painting& painting) {
    const int y = MiddleRow(painting);
    const std::vector<float> letter = Row(painting, y, &Shares::letter);
    const std::vector<float> outline = Row(painting, y, &Shares::outline);
    const auto inked = [](float share) { return share >= 0.5f; };
    const auto leftStroke = std::ranges::find_if(letter, inked);
    const auto counter = std::find_if_not(leftStroke, letter.end(), inked);
    const auto rightStroke = std::find_if(counter, letter.end(), inked);
    const auto from = std::max_element(leftStroke, counter) - letter.begin();
    const auto to = std::max_element(rightStroke, std::find_if_not(rightStroke, letter.end(), inked)) - letter.begin();
    return std::accumulate(outline.begin() + from, outline.begin() + to + 1, 0.0f) / 2;
}

// Of the pixels that have letter on all four sides, as in the counter of a 0, the least share that the outline covers.
float LeastOutlineInACounter(const Painting& painting) {
    const Bitmap& picture = painting.picture;
    const auto inked = [&](int x, int y) { return SharesAt(painting, x, y).letter >= 0.5f; };
    const auto reaches = [&](int x, int y, int dx, int dy) {
        for (x += dx, y += dy; x >= 0 && y >= 0 && x < picture.width && y < picture.height; x += dx, y += dy) {
            if (inked(x, y)) return true;
        }
        return false;
    };
    float least = 1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!inked(x, y) && reaches(x, y, 1, 0) && reaches(x, y, -1, 0) && reaches(x, y, 0, 1) &&
                reaches(x, y, 0, -1)) {
                least = std::min(least, SharesAt(painting, x, y).outline);
            }
        }
    }
    return least;
}

// Relative luminance.
float LightnessOf(Pixel pixel) {
    const auto linear = [&](int shift) {
        const float channel = ChannelOf(pixel, shift);
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(16) + 0.7152f * linear(8) + 0.0722f * linear(0);
}

// Of the picture laid on a ground, the contrast ratio to the ground of the darkest pixel on each side of the stem of
// an I, halfway up.
std::pair<float, float> DarkestBesideAStem(const Painting& painting, Color ground) {
    const int y = MiddleRow(painting);
    const std::vector<float> letter = Row(painting, y, &Shares::letter);
    const int stem = static_cast<int>(std::ranges::max_element(letter) - letter.begin());
    const Pixel under = ToPixel(ground);
    const auto contrast = [&](int from, int to) {
        float darkest = 1;
        for (int x = from; x < to; ++x)
            darkest = std::min(darkest, LightnessOf(Over(painting.picture.At(x, y), under)));
        return (LightnessOf(under) + 0.05f) / (darkest + 0.05f);
    };
    return {contrast(0, stem), contrast(stem + 1, painting.picture.width)};
}

// A letter in an ink, at a size, in the dark outline, and the outline that it should have on one side, in pixels.
struct RingCase {
    Color ink;
    float fontSize;
    float outline;
    float pixelsPerUnit;
    float ring;
};

void ExpectRings(std::span<const RingCase> cases, const char* letter, float (*measure)(const Painting&),
                 float tolerance) {
    for (const auto& [ink, fontSize, outline, pixelsPerUnit, ring] : cases) {
        EXPECT_NEAR(measure(Painted(letter, fontSize, outline, pixelsPerUnit, ink, kDarkOutline)), ring, tolerance)
            << letter << " at " << fontSize << " with " << outline << " at " << pixelsPerUnit << " in " << InkName(ink);
    }
}

}  // namespace

// Round the outside, an outline keeps its width around a letter that is much lighter than it, as the light texts in a
// dark outline are. Around a letter about as dark as the outline, it may be as wide as a stroke's share (0.155) of
// each pixel of size beyond 12, and keeps its own width where that is less.
TEST(Label, AnOutlineKeepsItsWidthRoundALightLetterAndThinsRoundADarkOneDrawnSmall) {
    const RingCase cases[] = {
        // Titles and button texts in a window 1080 wide keep theirs, and a reward in one twice as wide.
        {kWhite, 56, 5, 1, 5},
        {kWhite, 46, 4, 1, 4},
        {kWhite, 64, 5, 2, 10},
        // Counts, in windows 1080, 446 and 312 wide, and a smaller count in one 324 wide.
        {kWhite, 36, 4, 1, 4},
        {kWhite, 36, 4, kCommonWindow, 4 * kCommonWindow},
        {kWhite, 36, 4, kLaptopWindow, 4 * kLaptopWindow},
        {kWhite, 32, 3, 0.3f, 0.9f},
        {kYellow, 32, 1.5f, kCommonWindow, 1.5f * kCommonWindow},
        // The same sizes in brown.
        {kBrown, 56, 5, 1, 5},
        {kBrown, 36, 4, 1, 0.155f * (36 - 12)},
        {kBrown, 36, 4, kCommonWindow, 0.155f * (36 * kCommonWindow - 12)},
        {kBrown, 36, 4, kLaptopWindow, 0},
    };
    ExpectRings(cases, "I", RingBesideAStem, 0.06f);
}

// Into a counter, an outline reaches no further than round a dark letter, or than 0.035 of the size in pixels, which
// leaves half of the counter of a 6, 8 or 9 open; it keeps its own width where that is less.
TEST(Label, AnOutlineReachesLessFarIntoTheCountersOfSmallLetters) {
    const RingCase cases[] = {
        // Titles in a window 1080 wide keep theirs.
        {kWhite, 56, 5, 1, 5},
        {kWhite, 46, 4, 1, 4},
        // Counts in windows 540, 446 and 312 wide, in white and in brown.
        {kWhite, 36, 4, 0.5f, 0.155f * (36 * 0.5f - 12)},
        {kWhite, 36, 4, kCommonWindow, 0.035f * 36 * kCommonWindow},
        {kWhite, 36, 4, kLaptopWindow, 0.035f * 36 * kLaptopWindow},
        {kBrown, 36, 4, kCommonWindow, 0.155f * (36 * kCommonWindow - 12)},
        {kBrown, 36, 4, kLaptopWindow, 0},
    };
    ExpectRings(cases, "O", RingInACounter, 0.08f);
}

// The sign-in cards' counts, white in a dark outline on parchment, in the window that a 1920 x 1080 display opens: the
// outline sets them off the parchment on both sides of a stroke, and the counters of their digits stay open.
TEST(Label, CountsOnTheSignInCardsStandOffTheirParchmentAndKeepTheirCounters) {
    constexpr float kCountSize = 36;
    constexpr float kCountOutline = 4;
    const auto [left, right] =
        DarkestBesideAStem(Painted("I", kCountSize, kCountOutline, kCommonWindow, kWhite, kDarkOutline), kParchment);
    EXPECT_GT(left, 4.5f);
    EXPECT_GT(right, 4.5f);
    for (const char* digit : {"0", "6", "8", "9"}) {
        EXPECT_LT(
            LeastOutlineInACounter(Painted(digit, kCountSize, kCountOutline, kCommonWindow, kWhite, kDarkOutline)),
            0.4f)
            << digit;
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
