#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/ui/Skeleton.h"
#include "game/data/saves/SaveRules.h"
#include "tests/game/content/ContentNames.h"
#include "tests/support/Test.h"

using testing::IsSupersetOf;

namespace {

// These bind nodes of the template that includes them, and are built with that one.
constexpr std::string_view kFragments[] = {"Prefabs/Fight/LevelTitle", "Prefabs/NoviceGuide"};

std::vector<std::string> TemplatesBelow(std::string_view folder) {
    std::vector<std::string> paths = Resources::List(folder);
    std::erase_if(paths, [](const std::string& path) {
        const bool isFixture = Resources::FindFile(path + ".xml")->find("/fixtures/") != std::string::npos;
        return isFixture || std::ranges::count(kFragments, path) > 0;
    });
    return paths;
}

// Building resolves every style, sprite and bound member. An unknown skin or starting clip logs an error.
TEST(TemplateContent, EveryTemplateAndSceneBuilds) {
    for (const char* folder : {"Prefabs", "FrameworkPrefabs", "Scenes"}) {
        const std::vector<std::string> paths = TemplatesBelow(folder);
        ASSERT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            EXPECT_NO_THROW({
                const std::unique_ptr<Node> root = Blueprint::Load(path).Build();
                for (const Ref<Skeleton>& figure : root->FindAllInChildren<Skeleton>()) figure->Initialize();
            }) << path;
        }
    }
}

TEST(TemplateContent, TheSpritesThatCodeAsksForByNameExist) {
    std::vector<std::string> names{"none", "woodKuang"};
    for (std::size_t rarity = 0; rarity < kEquipRarityCount; ++rarity) {
        const std::string frame = EnumName(static_cast<EquipRarity>(rarity));
        names.insert(names.end(), {frame, frame + "Light"});
    }
    for (const EquipPartType part : kEquipParts) names.push_back("frame_empty_" + EnumName(part));
    for (int id = 1; id <= SaveRules::kHeroSkills; ++id) names.push_back("suipian" + std::to_string(id));
    for (const std::string& name : names) EXPECT_TRUE(test::IsAtlasSprite(name)) << name;
}

TEST(TemplateContent, TheClipsThatCodeAsksForByNameExist) {
    const std::pair<const char*, std::vector<std::string>> wanted[] = {
        {"death", {"die"}},
        {"banner", {"cleared_en", "defeat_en"}},
        {"boss_intro", {"cleared_en"}},
        {"chest", {"daiji", "open", "exit"}},
        {"loading_show", {"2", "3"}},
    };
    const Ref<Skeleton> figure = Node::Create("Figure")->Add<Skeleton>();
    for (const auto& [skeleton, clips] : wanted) {
        figure->skeleton = skeleton;
        figure->Initialize();
        EXPECT_THAT(figure->ClipNames(), IsSupersetOf(clips)) << skeleton;
    }
}

}  // namespace
