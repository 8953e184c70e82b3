/*
 * Finds the panel that currently keeps the player from the page, and the button that deals with
 * it. Top picks the panel and Answer turns it into a node to tap; a caller repeats the pair until
 * Top gives null.
 */
#include "tests/player/PopUps.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanelComponent.h"
#include "screens/main/rewards/RewardPopUp.h"
#include "screens/main/signin/SignItem2.h"
#include "tests/player/Party.h"
#include "tests/support/Screen.h"

namespace player::PopUps {
namespace {

bool IsBlocker(const Node& panel) {
    return panel.name == "maskPanel";
}

// A dialog's blocker stays on after the pop-in, but lets taps through.
bool IsInTheWay(const Node& node) {
    if (node.Doomed() || !node.FindRaw<UIPanelComponent>()) return false;
    return !IsBlocker(node) || node.Get<Image>()->takesHits;
}

std::string SignInAnswer() {
    // With two days signed this is day3. Chests come second, and closing is left for when nothing
    // can be taken.
    if (Model().CheckCanSign()) return fmt::format("day{}/clickBtn", Save().signDates.size() + 1);
    for (int chest = 0; chest < std::ssize(StaticData::reward2Indexs); ++chest) {
        if (SignItem2::CanOpen(chest)) return fmt::format("chest{}/rewardBtn", chest + 1);
    }
    return "closeBtn";
}

std::string AnswerTo(const std::string& panel) {
    if (panel == "SignPanel") return SignInAnswer();
    return panel == "GetRolePanel" || panel == "GetSkinPanel" ? "getBtn" : "closeBtn";
}

}  // namespace

Ref<Node> Top() {
    // Later children lie over earlier ones, hence the walk from the back.
    for (const auto& child : GI::UIMgr().MainCanvasTransform()->OwnedChildren() | std::views::reverse) {
        if (IsInTheWay(*child)) return child.get();
    }
    return nullptr;
}

Ref<Node> Answer(const Ref<Node>& panel) {
    // Reward pop-ups are known by their component, so this comes before any choice by panel name.
    if (const auto rewards = panel->Find<RewardPopUp>()) return rewards->closeBtn->GetNode();
    if (IsBlocker(*panel)) return nullptr;
    return test::FindVisible(panel->name + '/' + AnswerTo(panel->name));
}

}  // namespace player::PopUps
