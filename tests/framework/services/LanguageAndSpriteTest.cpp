/*
 * Covers translated texts and pictures, and the registry of sprites by name that the pictures come
 * from. A language table is written as CSV into the config bundle, LanguageConfig turns it into
 * lookups for the chosen language, and the widgets read those when built and again on a change
 * event. A sprite name must be registered, by an atlas or singly, before a widget or caller can
 * get it, and it stays taken until it is removed.
 */
#include "engine/data/Zip.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/Language.h"
#include "framework/services/LanguageConfig.h"
#include "framework/services/LanguageManager.h"
#include "framework/services/SpriteManager.h"
#include "framework/ui/UIWidgets.h"
#include "tests/support/Test.h"

namespace {

constexpr const char* kAtlas = "Atlas/CommonAtlas";

// Writes the table without loading it, so a test that changes the languages or the rows must have
// LanguageConfig::Load run afterwards.
void WriteLanguageTable(const std::string& rows) {
    test::WriteContent("AssetBundles/config/Assets/Config/Language.csv", "key,type,English,French\n" + rows);
}

TEST(Language, LooksKeysUpByTypeUntilOneRepeats) {
    test::ExpectError("language表包含重复key:   a");
    // Loading stops at the second a, so the first a keeps "Yes" and c is never reached. An empty
    // translation is found but logged, a row without a type is not found, and a key asked for as
    // the wrong type throws.
    WriteLanguageTable("a,Text,Yes,Oui\nblank,Text,,\npicture,Sprite,rare,epic\nuntyped,,x,x\na,Text,x,x\nc,Text,x,x");
    LanguageConfig::Load();
    const ILanguageManager& language = LanguageManager::Instance();

    EXPECT_EQ(language.GetText("a"), "Yes");
    EXPECT_EQ(language.GetText("blank"), "");
    EXPECT_EQ(test::Logged("not found cur lanage config"), 1);
    EXPECT_EQ(language.GetSprite("picture"), "rare");
    EXPECT_FALSE(language.GetText("untyped"));
    EXPECT_FALSE(language.GetText("c"));
    EXPECT_THROW(language.GetText("picture"), std::runtime_error);
    EXPECT_THROW(language.GetSprite("a"), std::runtime_error);
}

TEST(Language, WidgetsShowTheSupportedLanguageAndFollowAChange) {
    // The system language is French, but the widgets first show English because French is not yet
    // among the supported languages.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    WriteLanguageTable("yes,Text,Yes,Oui\nframe,Sprite,rare,epic");
    test::LoadScene("Stage");
    // The widgets below look sprites up by name, so rare and epic must be registered first.
    SpriteManager::Instance().LoadAtlas(kAtlas);
    const Ref<Node> root = test::Build(R"(<Node name="root">
        <Label name="known"><Language_StyledText key="yes"/></Label>
        <Label name="unknown" text="kept"><Language_PlainText key="no"/></Label>
        <Image name="frame" size="1 1"><Language_Image key="frame" isSetNativeSize="true"/></Image>
    </Node>)");
    const auto known = root->FindChild("known")->Get<Label>();
    const auto frame = root->FindChild("frame")->Get<Image>();
    EXPECT_EQ(known->text, "Yes");
    EXPECT_EQ(frame->sprite.Name(), "rare");
    // The native size replaces the 1 by 1 written in the markup.
    EXPECT_EQ(frame->GetNode()->Size(), frame->sprite.Size());
    EXPECT_EQ(root->FindChild("unknown")->Get<Label>()->text, "kept");
    EXPECT_EQ(test::Logged("not found Language key:no"), 1);

    // The order matters: French must be supported before the reload can pick its column, and the
    // event must come last because it makes the widgets read the lookups again.
    Language::Instance().GetLanguageConfig().push_back(SystemLanguage::French);
    LanguageConfig::Load();
    LanguageManager::Instance().SendChangedEvent(SystemLanguage::French, false);
    EXPECT_EQ(known->text, "Oui");
    EXPECT_EQ(frame->sprite.Name(), "epic");

    const auto text = BaseObject::Make<UIText>();
    text->Bind(root->FindChild("unknown"));
    // SetText takes a key here, not the text to show.
    text->SetText("yes");
    EXPECT_EQ(text->GetText(), "Oui");
}

TEST(SpriteManager, AnAtlasRegistersItsSpritesOnceUntilItIsRemoved) {
    ISpriteManager& sprites = SpriteManager::Instance();
    const SpriteAtlas atlas = sprites.LoadAtlas(kAtlas);
    EXPECT_EQ(sprites.LoadAtlas(kAtlas), atlas);
    EXPECT_TRUE(sprites.GetSprite("rare"));
    // One removal undoes two loads, so loads are not counted.
    sprites.RemoveAtlas(kAtlas);
    EXPECT_FALSE(sprites.GetSprite("rare"));

    EXPECT_EQ(sprites.LoadAtlas("Atlas/absent"), nullptr);
    EXPECT_EQ(test::Logged("this atlas not exit:Atlas/absent"), 1);
}

TEST(SpriteManager, ABundleServesAtlasesAndSingleSprites) {
    const auto picture = Zip::ReadEntry(*Resources::FindFile("Archives/package.zip"), "assets/Icons/sword.png");
    test::WriteContent("AssetBundles/icons/Weapons/sword.png", picture.value());
    ISpriteManager& sprites = SpriteManager::Instance();
    ASSERT_TRUE(sprites.LoadAtlas("icons", "Weapons"));
    // An atlas from a bundle is removed by bundle and atlas name together, so the name alone
    // leaves its sprites in place.
    sprites.RemoveAtlas("Weapons");
    EXPECT_TRUE(sprites.GetSprite("sword"));
    sprites.RemoveAtlas("icons", "Weapons");
    EXPECT_FALSE(sprites.GetSprite("sword"));

    EXPECT_TRUE(sprites.LoadSprite("icons", "Weapons/sword.png"));
    // A single sprite keeps its file extension in its name, while the same picture loaded through
    // an atlas was called "sword".
    EXPECT_TRUE(sprites.GetSprite("sword.png"));
    EXPECT_THROW(sprites.LoadAtlas("absent", "Weapons"), QuillonFrameworkException);
}

TEST(SpriteManager, AMissingSpriteStillTakesItsName) {
    ISpriteManager& sprites = SpriteManager::Instance();
    // The failed load still takes the name "rare", the last part of its path. The good path then
    // gets the empty entry, and the atlas cannot register its own rare until the names are
    // cleared.
    EXPECT_FALSE(sprites.LoadSprite("absent/rare"));
    EXPECT_FALSE(sprites.LoadSprite("Atlas/CommonAtlas/rare"));
    EXPECT_THROW(sprites.LoadAtlas(kAtlas), std::runtime_error);
    sprites.RemoveAllSprites();
    EXPECT_TRUE(sprites.LoadSprite("Atlas/CommonAtlas/rare"));
}

}  // namespace
