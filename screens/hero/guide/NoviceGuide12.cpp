#include "screens/hero/guide/NoviceGuide12.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "screens/hero/bag/RoleBag.h"

REGISTER_COMPONENT(NoviceGuide12, GuideStep, bag)

void NoviceGuide12::OnShow() {
    // The gems' tab has no such button.
    bag->ClickEquipBtn();
    const Ref<Node> button = bag->autoDecompostionBtn->GetNode();
    StartRoutine(WaitNull({this, [this, button] { PointAt(button, button); }}));
}

void NoviceGuide12::ClickGuideBtn() {
    // It sets this step's flag and posts its end event, as it does for a player who finds the button himself.
    bag->ClickAutoDecompostionBtn();
    Hide();
}
