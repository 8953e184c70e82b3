#include "game/net/NoWebPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(NoWebPanel, UIPanelComponent, body, saveText, webText)

namespace {

// With webText alone, as low as it stands beneath saveText: in the loading scene the tips lie just above.
constexpr float kAloneHeight = 96;

}  // namespace

void NoWebPanel::Init(const std::any& param) {
    isNotLoadScene = std::any_cast<bool>(param);
    saveText->GetNode()->SetActive(isNotLoadScene);
    if (!isNotLoadScene) body->SetSize({body->Size().x, kAloneHeight});
}
