/*
 * Builds small scenes from template text, draws them in software and checks the colours that come
 * out at chosen canvas points. Most tests go through Shot, which builds a scene, takes its
 * screenshot and then hides it, so that several can follow one another in a test. Points are in
 * canvas units with the origin in the middle and y upwards; the canvas is 1080 units wide, so a
 * 540 pixel picture has two units to a pixel. The tests of missing pictures and of texture memory
 * drive a Renderer themselves, since they depend on what it keeps between frames.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/data/Files.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screenshot.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Image.h"
#include "tests/support/Test.h"

namespace {

constexpr Pixel kBlack = 0x000000;
constexpr Pixel kWhite = 0xffffff;
constexpr Pixel kRed = 0xff0000;
constexpr Pixel kGreen = 0x00ff00;
constexpr Pixel kBlue = 0x0000ff;

MATCHER_P(IsAbout, rgb, "") {
    *result_listener << "which is #" << std::hex << (arg & kWhite);
    // Each channel is compared alone and may be off by 3, which leaves room for rounding in
    // blending.
    const auto near = [&](int shift) { return std::abs(int(arg >> shift & 255) - int(rgb >> shift & 255)) <= 3; };
    return near(0) && near(8) && near(16);
}

// A picture of template text on a black screen.
class Shot {
public:
    explicit Shot(const std::string& xml, int width = 540)
        : root(test::Build("<Image name='ground' anchor='fill' color='#000000'>" + xml + "</Image>")),
          picture(TakeScreenshot(width)) {
        // The scene is hidden once its picture is taken; otherwise it would show in the next Shot
        // of the same test.
        root->SetActive(false);
    }

    Pixel At(Vec2 onCanvas) const {
        const Vec2 pixel = CanvasToPixels(picture.width, picture.height)(onCanvas);
        // The mask drops the bits above the 24 of colour, so results compare directly with the
        // constants.
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & kWhite;
    }

    // Samples one canvas unit apart, both ends included. Below a width of 1080 some pixels are
    // read twice, which the set absorbs.
    std::set<Pixel> ColorsIn(const Rect& rect) const {
        std::set<Pixel> colors;
        for (float y = rect.min.y; y <= rect.max.y; ++y) {
            for (float x = rect.min.x; x <= rect.max.x; ++x) colors.insert(At({x, y}));
        }
        return colors;
    }

private:
    // Must stay declared before picture: members are initialised in this order, and the screenshot
    // needs the scene to exist.
    Ref<Node> root;
    Bitmap picture;
};

// "test/white"; "test/frame", green inside a red border of 20 with a blue top; "test/stripes", one unit wide.
void WriteSprites() {
    // "test/lost" is declared here but gets no picture below, which the test of missing pictures
    // relies on.
    test::WriteContent("Resources/Sprites.xml", R"(<Sprites>
        <Sprite name="test/white" size="60 60"/>
        <Sprite name="test/frame" size="60 60" slice="20 20 20 20"/>
        <Sprite name="test/stripes" size="60 60"/>
        <Sprite name="test/lost" size="60 60"/>
        <Sprite name="book/10" size="1 1"/><Sprite name="book/9" size="1 1"/><Sprite name="books/1" size="1 1"/>
    </Sprites>)");
    const auto write = [](const std::string& name, auto colorAt) {
        test::WriteContent("Resources/Pictures/" + name + ".png", "");
        Bitmap bitmap(60, 60);
        for (int i = 0; i < 60 * 60; ++i) bitmap.pixels[i] = colorAt(i % 60, i / 60);
        // Replaces the empty file written above with the real picture, at the path the sprite
        // itself reports.
        bitmap.Save(Sprite::Load(name).Info()->file);
    };
    write("test/white", [](int, int) { return kWhite; });
    // Row 0 is the top. The blue test comes first, so the top corners are blue too; only the
    // middle 20 by 20 is green.
    write("test/frame", [](int x, int y) { return y < 20 ? kBlue : x / 20 == 1 && y / 20 == 1 ? kGreen : kRed; });
    write("test/stripes", [](int x, int) { return x % 2 ? kWhite : kBlack; });
}

class Drawing : public testing::Test {
protected:
    void SetUp() override { WriteSprites(); }
};

}  // namespace

TEST_F(Drawing, ImagesShowWhatTheirFieldsAskFor) {
    const std::string frame = "sprite='test/frame' ";
    const std::string square = "size='200 200' ";
    // A 200 unit square spans -100 to 100 and its sliced border keeps its 20 units, so -90 is red,
    // -60 green and 104 outside. With keepAspect, 600 by 300 becomes a 300 square whose thirds are
    // stretched: red reaches from -150 to -50, so -70 is red. In the tinted case, green 0x80 at
    // half alpha over black gives 0x40.
    const struct {
        std::string attributes;
        std::vector<std::pair<Vec2, Pixel>> expected;
    } cases[] = {
        {square + frame,
         {{{-90, 0}, kRed}, {{-60, 0}, kGreen}, {{0, 90}, kBlue}, {{0, 60}, kGreen}, {{104, 0}, kBlack}}},
        {square + frame + "rotation='90'", {{{-90, 0}, kBlue}, {{-60, 0}, kGreen}, {{0, 90}, kRed}}},
        {square + frame + "scale='1 -1'", {{{0, -90}, kBlue}, {{0, 90}, kRed}}},
        {frame + "size='200 20'", {{{0, 5}, kBlue}, {{0, -6}, kRed}, {{0, 14}, kBlack}}},
        {frame + "size='600 300' keepAspect='true'", {{{-70, 0}, kRed}, {{0, 0}, kGreen}, {{-160, 0}, kBlack}}},
        {square + frame + "fill='Left' fillAmount='0.5'", {{{-90, 0}, kRed}, {{-5, 0}, kGreen}, {{5, 0}, kBlack}}},
        {square + "fill='Top' fillAmount='0.25'", {{{0, 55}, kWhite}, {{0, 45}, kBlack}}},
        {square + "fill='Clockwise' fillAmount='0.125'", {{{30, 80}, kWhite}, {{80, 30}, kBlack}, {{-30, 80}, kBlack}}},
        {square + "fill='CounterClockwise' fillAmount='0.75'",
         {{{-50, 50}, kWhite}, {{0, -50}, kWhite}, {{50, -50}, kWhite}, {{50, 50}, kBlack}}},
        {square + "rotation='45'", {{{0, 130}, kWhite}, {{90, 90}, kBlack}}},
        {square + frame + "color='#ff800080'", {{{0, 0}, 0x004000}, {{-90, 0}, 0x800000}}},
        {square + frame + "greyscale='true'", {{{0, 0}, 0x959595}, {{-90, 0}, 0x4c4c4c}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const Shot shot("<Image name='image' " + attributes + "/>");
        for (const auto& [at, color] : expected) {
            EXPECT_THAT(shot.At(at), IsAbout(color)) << attributes << " at " << at.x << " " << at.y;
        }
    }
}

TEST_F(Drawing, GroupsFadeClipsCutAndLightAdds) {
    const Shot shot(R"(<Clip name="window" size="100 100">
        <CanvasGroup alpha="0.5"/>
        <Image name="turned" size="400 400" color="#0000ff" rotation="30"/>
      </Clip>
      <Image name="light" size="20 20" color="#ff0000" additive="true"/>)");
    // The clip reaches 50 units each way, so 45 is inside and 55 is cut. Blue at half alpha over
    // black gives 0x80.
    EXPECT_THAT(shot.At({45, 45}), IsAbout(0x000080));
    EXPECT_THAT(shot.At({55, 45}), IsAbout(kBlack));
    // The light lies outside the faded group, so its full red is added and the blue beneath stays.
    EXPECT_THAT(shot.At({0, 0}), IsAbout(0xff0080));
}

TEST_F(Drawing, TouchingTilesLeaveNoSeamAndDoNotOverlap) {
    for (const int width : {450, 540, 1080}) {
        // The offsets put tile edges between pixels as well as on them.
        for (const char* offset : {"0", "0.5", "1", "1.2", "-7.77"}) {
            const Shot shot(std::string("<Stack name='row' horizontal='true' size='300 60' at='") + offset + R"( 0'>
                <Repeat count="5"><Image name="tile$i" sprite="test/white" color="#ffffff80"/></Repeat></Stack>)",
                            width);
            // Half-transparent white over black is 0x80 everywhere; an overlap would be brighter
            // and a gap darker. The row reaches 150 units each way, so 130 stays inside it at each
            // offset.
            EXPECT_THAT(shot.ColorsIn({{-130, 0}, {130, 0}}), testing::ElementsAre(IsAbout(0x808080)))
                << width << " " << offset;
        }
    }
}

TEST_F(Drawing, FineDetailIsExactAtFullSizeAndAveragedWhenSmall) {
    // At 1080 a stripe is one pixel wide. The shift of 0.4 must not blend neighbours, so only pure
    // black and white may appear.
    const Shot full("<Image name='image' sprite='test/stripes' at='0.4 0'/>", 1080);
    EXPECT_THAT(full.ColorsIn({{-20, 0}, {20, 0}}), testing::ElementsAre(kBlack, kWhite));
    const Shot small("<Image name='image' sprite='test/stripes' scale='0.4' rotation='10'/>", 450);
    // 60 stripes fall on 60 * 0.4 * 450 / 1080 = 10 pixels, about six to a pixel, so each should
    // average near mid grey.
    for (const Pixel color : small.ColorsIn({{-6, -6}, {6, 6}})) EXPECT_NEAR(color & 255, 128, 32);
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringe) {
    const Shot shot(R"(<Image name="paper" size="400 400"/>
        <Image name="glow" sprite="ui/glow" rotation="20"/><Label name="text" text="Light" rotation="20"/>)",
                    450);
    // All is expected white on white, so a darker pixel can only come from blending at a soft or
    // turned edge.
    EXPECT_THAT(shot.ColorsIn({{-150, -150}, {150, 150}}), testing::Each(IsAbout(kWhite)));
}

TEST_F(Drawing, TagsAndOutlinesKeepTheirOwnColours) {
    const Shot shot(R"(<Label name="text" fontSize="200" color="#00ff00" outline="8" outlineColor="#0000ff"
        text="&lt;color=#ff0000>H&lt;color=#ffffff>H&lt;/color>H&lt;/color>H"/>)");
    // A closing tag returns to the colour around it: the third letter is red again, and the last
    // falls back to the label's green.
    const Pixel inks[] = {kRed, kWhite, kRed, kGreen};
    for (int letter = 0; letter < 4; ++letter) {
        // Letters are taken as 145 units apart: the middles are -217.5, -72.5, 72.5 and 217.5.
        const float middle = (static_cast<float>(letter) - 1.5f) * 145;
        const std::set<Pixel> colors = shot.ColorsIn({{middle - 30, -90}, {middle + 30, 90}});
        EXPECT_TRUE(colors.contains(kBlue));
        for (const Pixel ink : inks) EXPECT_EQ(colors.contains(ink), ink == inks[letter]) << letter;
    }
}

TEST_F(Drawing, TextShrinksIntoItsRectangleButNotBelowItsLeastSize) {
    const std::string label = "<Label name='text' text='Much too long' size='200 80' fontSize='60' align='Left' ";
    // The label ends at 100; starting at 104 leaves room for a softened edge.
    const Rect beyond{{104, -40}, {300, 40}};
    const Shot shrunk(label + "minFontSize='10'/>");
    EXPECT_EQ(shrunk.ColorsIn(beyond).size(), 1u);
    // The text must still reach the last 15 units, so it shrinks no further than it has to.
    EXPECT_GT(shrunk.ColorsIn({{85, -40}, {100, 40}}).size(), 1u);
    // At 50 the text is still too long, and being aligned left it runs out on the right.
    EXPECT_GT(Shot(label + "minFontSize='50'/>").ColorsIn(beyond).size(), 1u);
}

TEST_F(Drawing, AMissingPictureIsLoggedOnceAndOnlyWhenItWouldBeSeen) {
    const Ref<Node> image = test::Build("<Image name='image' sprite='test/lost' at='2000 0'/>");
    Renderer renderer;
    Bitmap target(90, 195);
    DrawList list;
    DrawCanvases(list);
    // At 2000 the image is far outside the canvas, which ends at 540, so no quad is made and its
    // file is never asked for.
    EXPECT_TRUE(list.Quads().empty());

    image->anchoredPosition = {};
    test::ExpectError("lost.png");
    DrawCanvases(list);
    // The same renderer draws three times, so it has to remember the failure rather than report it
    // each frame.
    for (int frame = 0; frame < 3; ++frame) renderer.Draw(list, target.View());
    EXPECT_EQ(test::Logged("lost.png"), 1);
}

TEST_F(Drawing, TexturesAreKeptSmallAndDroppedWhenIdle) {
    test::Build("<Image name='image' sprite='ui/backdrop'><Label name='text' text='Hello'/></Image>");
    Renderer renderer;
    Bitmap target(54, 117);
    DrawList list;
    DrawCanvases(list);
    renderer.Draw(list, target.View());
    EXPECT_GT(renderer.TextureBytes(), target.Bytes());
    EXPECT_LT(renderer.TextureBytes(), 3 * target.Bytes());

    list.Clear();
    // With an empty list nothing uses the textures, and a one-pixel target keeps the many draws
    // cheap.
    for (int frame = 0; frame < 4300; ++frame) renderer.Draw(list, {target.pixels.data(), 1, 1, 1});
    EXPECT_EQ(renderer.TextureBytes(), 0u);
}

TEST_F(Drawing, SpritesAreFoundByFolderInNumberOrderOrDecodedFromBytes) {
    // Sorting names as text would put "book/10" first. "books/1" shares the prefix but lies in
    // another folder.
    EXPECT_THAT(Sprite::LoadFolder("book"), testing::ElementsAre(Sprite::Load("book/9"), Sprite::Load("book/10")));
    EXPECT_FALSE(Sprite::Load("book/11"));
    EXPECT_EQ(Sprite::Decode("download", *Files::Read(Sprite::Load("test/white").Info()->file)).Size(), (Vec2{60, 60}));
    // Bytes that are no picture, or none at all, give an empty sprite.
    EXPECT_FALSE(Sprite::Decode("download", "<html>Not found</html>"));
    EXPECT_FALSE(Sprite::Decode("download", ""));
}

TEST(Gallery, MovesAndIsSavedAtAnyWidth) {
    test::LoadScene("Gallery");
    const Bitmap first = TakeScreenshot(450);
    // No time passes between the two pictures, so they must match exactly; after time has run they
    // must differ.
    EXPECT_TRUE(TakeScreenshot(450).pixels == first.pixels);
    test::RunSeconds(0.45f);
    EXPECT_FALSE(TakeScreenshot(450).pixels == first.pixels);

    const std::string file = test::TempFolder() + "/gallery.png";
    SaveScreenshot(file, 1080);
    EXPECT_EQ(Bitmap::Load(file)->height, 2340);
    EXPECT_THROW(SaveScreenshot(test::TempFolder() + "/no/such/folder.png"), std::runtime_error);
}
