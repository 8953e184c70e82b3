/*
 * A sequence of stages in guideIndex, begun by OnStart with the Soldier's equipment taken off.
 * Each press raises the index by one, and the new stage first carries out what was pressed and
 * then lays the button on the next control. Both pieces are taken from the front of the bag, which
 * is read afresh each time. The saved flag is set only in the last stage.
 */
#include "screens/hero/guide/NoviceGuide2_3.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/equipment/ShowEquipItem.h"
#include "screens/main/bars/BottomUICtrl.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide2_3, GuideStep, bagItem0, showEquipItem, fightBtn)

namespace {

// The values equal the number of presses, so their order matters: the second press gives 2,
// kOpenSecond, which puts on the piece shown in kWearFirst.
enum Stage { kOpenFirst, kWearFirst, kOpenSecond, kWearSecond, kGoFight, kDone };
enum Tip { kBagTip, kEquipTip, kFightTip };

}  // namespace

void NoviceGuide2_3::OnStart() {
    Oninit();
    ToNextGuide();
}

void NoviceGuide2_3::Oninit() {
    GameModel& model = GameModel::Instance();
    const auto& worn = model.roleSaveDataDic().at(RoleType::Soldier)->curRoleEquips_Base;
    // The loop goes over the fixed list of parts and not over the worn equipment, which changes as
    // pieces come off.
    for (const EquipPartType part : kEquipParts) {
        if (worn.at(part)) model.DisboardEquip(RoleType::Soldier, part);
    }
    FillCard();
}

void NoviceGuide2_3::ClickGuideBtn() {
    ++guideIndex;
    ToNextGuide();
}

void NoviceGuide2_3::ToNextGuide() {
    const GameModel& model = GameModel::Instance();
    switch (guideIndex) {
        case kOpenFirst:
            ShowTipParent(kBagTip);
            // Only this first target waits a frame, as the bag may not be laid out when the step
            // starts.
            StartRoutine(WaitNull({this, [this] { SetTarget(bagItem0); }}));
            break;
        case kWearFirst:
            ShowTipParent(kEquipTip);
            ShowCard();
            break;
        case kOpenSecond:
            ShowTipParent(kNoTip);
            WearFirstPiece();
            SetTarget(bagItem0);
            model.NormalUpload("new2");
            break;
        case kWearSecond: ShowCard(); break;
        case kGoFight:
            ShowTipParent(kFightTip);
            WearFirstPiece();
            SetTarget(fightBtn);
            model.NormalUpload("new3");
            break;
        case kDone:
            ShowTipParent(kNoTip);
            StartFighting();
            model.NormalUpload("new4");
            break;
        default: break;
    }
}

bool NoviceGuide2_3::FillCard() {
    const auto& bag = GameModel::Instance().playerBagEquips();
    if (bag.empty()) return false;
    showEquipItem->SetData(RoleType::Soldier, 0, ShowEquipStatu::inBagShow, bag.front(), nullptr);
    return true;
}

void NoviceGuide2_3::ShowCard() {
    // With an empty bag the button stays where it was, and the next press still moves on to the
    // next stage.
    if (!FillCard()) return;
    SetCardShown(true);
    SetTarget(showEquipItem->clickBtn->GetNode());
}

void NoviceGuide2_3::WearFirstPiece() {
    SetCardShown(false);
    GameModel& model = GameModel::Instance();
    const auto& bag = model.playerBagEquips();
    // The card is hidden even when nothing can be put on, and the sequence goes on regardless.
    if (bag.empty() || !model.CanEquip(*bag.front(), model.roleBag->ShownRoleType())) return;
    model.UseTheEquipmentInBag(0);
    MyAudioCtrl::Instance()->PlayEffect("qtzb.mp3");
}

void NoviceGuide2_3::SetCardShown(bool shown) {
    // Only the transparency changes. The node is not deactivated, so PointAt can still find the
    // place of the card's button.
    showEquipItem->GetNode()->Get<CanvasGroup>()->alpha = shown ? 1 : 0;
}

void NoviceGuide2_3::StartFighting() {
    Hide();
    Local().noviceGuide2_3 = 1;
    GameModel& model = GameModel::Instance();
    const auto bar = model.bottomUICtrl.As<BottomUICtrl>();
    bar->ClickPanel(bar->fightIndex, true);
    model.SetOnHook();
}
