/*
 * Leads through strengthening and recasting in stages kept in guideIndex, starting again from the
 * first at each showing. A press raises the index, and the new stage carries out the press before
 * it lays the button on the next control. Roll and ChooseNewEffect skip the choices when there is
 * nothing to choose. Only Finish sets the flag and posts the end event, so a step hidden before
 * that counts as not done.
 */
#include "screens/hero/guide/NoviceGuide7.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "screens/hero/anvil/RecastItem.h"
#include "screens/hero/anvil/RoleAnvilItem.h"
#include "screens/hero/anvil/StrengthenItem.h"
#include "screens/hero/guide/GuideEvents.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide7, GuideStep, strengthenItem, recastItem, roleAnvilItem)

namespace {

// A stage is named for what the coming press will do: in kRoll the hand is on the refine button,
// and the press moves to kChooseNew, where Roll runs.
enum Stage { kStrengthen, kOpenRecasting, kRoll, kChooseNew, kChooseOld, kKeep, kDone };
enum Tip { kStrengthenTip, kRecastTip, kChooseTip, kEmptyRollTip };

}  // namespace

void NoviceGuide7::OnShow() {
    // The other tab can be tapped while the page is still sliding in.
    roleAnvilItem->ClickStrengthenBtn();
    guideIndex = kStrengthen;
    ToNextGuide();
}

void NoviceGuide7::ClickGuideBtn() {
    ++guideIndex;
    ToNextGuide();
}

void NoviceGuide7::ToNextGuide() {
    const GameModel& model = GameModel::Instance();
    switch (guideIndex) {
        case kStrengthen:
            ShowTipParent(kStrengthenTip);
            StartRoutine(WaitNull({this, [this] { SetTarget(strengthenItem->strengthenBtn->GetNode()); }}));
            break;
        case kOpenRecasting:
            ShowTipParent(kNoTip);
            strengthenItem->ClickLeveUp();
            SetTarget(roleAnvilItem->recastBtn->GetNode());
            model.NormalUpload("new13");
            break;
        case kRoll:
            ShowTipParent(kRecastTip);
            roleAnvilItem->ClickRecastBtn();
            SetTarget(recastItem->refineBtn->GetNode());
            break;
        case kChooseNew: Roll(); break;
        case kChooseOld: ChooseNewEffect(); break;
        case kKeep:
            // Reached only by a press after ChooseNewEffect has found a row. PointAtKeep sets the
            // index without running this case, so a skipped choice does not come through here.
            recastItem->curRecastItems.at(recastItem->GetFirstNeedEffectIndex())->ClickBtn();
            PointAtKeep();
            break;
        case kDone:
            recastItem->ClickKeepNewBtn();
            model.NormalUpload("new14");
            Finish();
            break;
        default: break;
    }
}

void NoviceGuide7::Roll() {
    GameModel& model = GameModel::Instance();
    // Without a weapon on the Soldier there is nothing to roll, and the step ends as done after
    // the alert.
    if (!model.GetRoleData(RoleType::Soldier)->curUseEquips().at(EquipPartType::weapon)) {
        model.ShowAlert("Please wear equipment before resetting equipment properties");
        return Finish();
    }
    recastItem->ClickFirstRefineBtn();
    // A roll without effects leaves nothing to exchange, so the hand goes straight to the keep
    // button.
    if (recastItem->targetEffects.empty()) {
        ShowTipParent(kEmptyRollTip);
        return PointAtKeep();
    }
    ShowTipParent(kChooseTip);
    StartRoutine(WaitNull({this, [this] { SetTarget(recastItem->targetRecastItems.at(0)->selectImage); }}));
}

void NoviceGuide7::ChooseNewEffect() {
    recastItem->targetRecastItems.at(0)->ClickBtn();
    const int row = recastItem->GetFirstNeedEffectIndex();
    if (row == RecastItem::kNoRow) return PointAtKeep();
    SetTarget(recastItem->curRecastItems.at(row)->selectImage);
}

void NoviceGuide7::PointAtKeep() {
    // Setting the stage makes the next press the last one: after an empty roll the index goes from
    // 3 to 5, and the press makes it 6, kDone.
    guideIndex = kKeep;
    SetTarget(recastItem->keepNewBtn->GetNode());
}

void NoviceGuide7::Finish() {
    Local().noviceGuide7 = 1;
    Post(NoviceGuide7OverEvent{});
    Hide();
}
