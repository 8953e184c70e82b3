/*
 * SetPanelCallBack opens the map panel, lifts the guide over it and points at a row one frame
 * later. A press starts the map through that row's own handler, then marks the step as done and
 * posts its end event. When no row is found, the step hides with its flag unset.
 */
#include "screens/hero/guide/NoviceGuide10.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/main/maps/BaseListView2.h"
#include "screens/main/maps/SelectMapLevelItem.h"
#include "screens/main/maps/SelectMapPanel.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide10, GuideStep)

void NoviceGuide10::OnStart() {
    GameModel::Instance().NormalUpload("new18");
}

void NoviceGuide10::SetPanelCallBack(Handler<const std::any&> closed) {
    selectMapPanel = GI::UIMgr()
                         .Create("Prefabs/Panel/SelectMapPanel", {}, PanelMaskMode::ClickDisappear, std::move(closed))
                         .As<SelectMapPanel>();
    RiseAbovePanels();
    StartRoutine(WaitNull({this, &NoviceGuide10::PointAtFirstMap}));
}

Ref<SelectMapLevelItem> NoviceGuide10::FirstMapInView() const {
    if (!selectMapPanel) return nullptr;
    const auto appeared = selectMapPanel->view2->CurShowItem();
    if (!appeared.empty()) return appeared.front()->Get<SelectMapLevelItem>();
    // The list names only the rows that its last move brought in, which may be none.
    for (const auto& row : selectMapPanel->view2->GetNode()->FindAllInChildren<SelectMapLevelItem>()) {
        // Rows that are not running are passed over, so the hand is not laid on one of them.
        if (row->Running()) return row;
    }
    return nullptr;
}

void NoviceGuide10::PointAtFirstMap() {
    firstMap = FirstMapInView();
    if (!firstMap) return Hide();
    PointAt(firstMap->startBtn->GetNode(), firstMap->bg->GetNode());
}

void NoviceGuide10::ClickGuideBtn() {
    if (!firstMap) return Hide();
    // The row is the one kept from pointing, not a new search, so the map that starts is the one
    // the hand showed.
    firstMap->ClickStartBtn();
    GameModel::Instance().NormalUpload("new19");
    Local().noviceGuide10 = 1;
    // The flag is set before the event goes out, so a listener already finds the step done.
    Post(NoviceGuide10OverEvent{});
    Hide();
}
