#include <gmock/gmock.h>

#include <functional>

#include "engine/core/EnumNames.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/ui/Image.h"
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

// Every node below, this one first.
void EachNode(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const auto& child : node.OwnedChildren()) EachNode(*child, visit);
}

// A built tree is not on the stage, so it knows only whether each node is switched on itself.
bool Shown(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (!at->ActiveSelf()) return false;
    }
    return true;
}

// The notice lies over every panel while the connection is down, and must leave the way out of a dialog in sight. A
// close button that covers the screen is a tap outside, not something to see.
TEST(TemplateContent, TheNoNetworkNoticeHidesNoDialogsTitleOrCloseButton) {
    const std::unique_ptr<Node> notice = Blueprint::Load("Prefabs/Panel/NoWebPanel").Build();
    std::vector<Rect> covered;
    EachNode(*notice, [&](const Node& node) {
        if (Shown(node) && node.Find<Image>()) covered.push_back(node.CanvasBounds());
    });
    ASSERT_FALSE(covered.empty());
    constexpr std::string_view kWaysOut[] = {"title", "titleText", "titleBG", "ribbon", "closeBtn"};
    std::vector<std::string> panels = TemplatesBelow("Prefabs/Panel");
    panels.emplace_back("FrameworkPrefabs/KZ_AlertOK");
    int seen = 0;
    for (const std::string& path : panels) {
        const std::unique_ptr<Node> panel = Blueprint::Load(path).Build();
        EachNode(*panel, [&](const Node& node) {
            if (!Shown(node) || std::ranges::count(kWaysOut, node.name) == 0) return;
            const Rect wayOut = node.CanvasBounds();
            if (wayOut.Size().x >= kCanvasSize.x) return;
            ++seen;
            for (const Rect& part : covered) EXPECT_TRUE(wayOut.Intersection(part).Empty()) << path << " " << node.name;
        });
    }
    EXPECT_GT(seen, 20);
}

}  // namespace
