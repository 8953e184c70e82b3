#include "engine/ui/Label.h"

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

}  // namespace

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
