#include "game/net/NoWebPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(NoWebPanel, UIPanelComponent, saveText, webText)

namespace {

constexpr Vec2 kBelowSaveText{0, 372};
constexpr Vec2 kAlone{0, 432};

}  // namespace

void NoWebPanel::Init(const std::any& param) {
    isNotLoadScene = std::any_cast<bool>(param);
    saveText->GetNode()->SetActive(isNotLoadScene);
    webText->GetNode()->SetLocalPosition(isNotLoadScene ? kBelowSaveText : kAlone);
}
