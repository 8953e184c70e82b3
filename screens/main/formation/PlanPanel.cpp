/*
 * Deals the stored heroes out as tokens, lets drops and taps move them between positions and
 * reserve, and writes the result back on confirming. A token's roleIndex and its position's
 * current token must agree, so moves go through Place or MoveToReserve, which update both ends.
 * The model stays unchanged until ClickTureBtn.
 */
#include "screens/main/formation/PlanPanel.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/data/GameEvents.h"
#include "game/model/GameModel.h"
#include "screens/main/formation/PlanDownImage.h"
#include "screens/main/formation/PlanItem.h"
#include "screens/main/formation/PlanRoleStatu.h"

REGISTER_COMPONENT(PlanPanel, UIPanelComponent, closeBtn, tureBtn, itemTemplate, planRoleStatus, downItemParent,
                   downImage, width)

namespace {

constexpr int kFrontPositions = 2;
constexpr int kMiddleOfReserve = 2;

// The front row, then the back row.
std::vector<RoleType> StoredHeroes() {
    // Gaps close up: a front row of none and A with a back row of B gives A, B, so B is shown in
    // the second front position.
    const GameModel& model = GameModel::Instance();
    std::vector<RoleType> heroes = model.roleTypes2();
    heroes.insert(heroes.end(), model.roleTypes1().begin(), model.roleTypes1().end());
    std::erase(heroes, RoleType::none);
    return heroes;
}

}  // namespace

void PlanPanel::OnCreate() {
    closeBtn->onClick.Add(this, &PlanPanel::ClickCloseBtn);
    tureBtn->onClick.Add(this, &PlanPanel::ClickTureBtn);
    Oninit();
}

void PlanPanel::Oninit() {
    const std::vector<RoleType> heroes = StoredHeroes();
    for (int index = 0; index < std::ssize(planRoleStatus); ++index) {
        Ref<PlanItem> item;
        // Positions beyond the number of heroes get a null token, which makes them unusable.
        if (index < std::ssize(heroes)) {
            item = itemTemplate.Instantiate<PlanItem>(GetNode());
            item->SetStatu(this, index, heroes[index]);
        }
        planRoleStatus[index]->SetBaseStatu(index, item);
    }
}

void PlanPanel::OnDragItem(const Ref<PlanItem>& item) {
    for (const Ref<PlanRoleStatu>& position : planRoleStatus) {
        if (position->CheckNearImage(*item->GetNode())) return Place(item, *position);
    }
    // Positions are tested with the token's centre, the reserve with the pointer. A token from the
    // reserve goes back there wherever else it is dropped.
    if (item->roleIndex == PlanItem::kInReserve || downImage->CheckNearImage(Pointer::Position())) {
        MoveToReserve(item);
    } else {
        // The position never gave up its token, so putting it back in place is enough.
        planRoleStatus.at(item->roleIndex)->HadItem(item);
    }
}

void PlanPanel::ClickItem(const Ref<PlanItem>& item) {
    if (item->roleIndex != PlanItem::kInReserve) return MoveToReserve(item);
    for (const Ref<PlanRoleStatu>& position : planRoleStatus) {
        if (position->roleType == RoleType::none) return Place(item, *position);
    }
    UpdateDownItenPos();
}

void PlanPanel::Place(const Ref<PlanItem>& item, PlanRoleStatu& position) {
    const int from = item->roleIndex;
    // Origin and occupant are read before UpdateStatu overwrites them, and the Ref is a copy for
    // that reason. If A from position 0 lands on B in position 3, B goes to 0. Dropped on its own
    // position, a token displaces itself and ends where it was.
    const Ref<PlanItem> displaced = position.GetCurItem();
    position.UpdateStatu(item);
    if (from != PlanItem::kInReserve) {
        planRoleStatus.at(from)->UpdateStatu(displaced);
    } else if (displaced) {
        SetDownItem(displaced);
    } else {
        UpdateDownItenPos();
    }
}

void PlanPanel::MoveToReserve(const Ref<PlanItem>& item) {
    // Kept here because SetDownItem resets roleIndex.
    const int from = item->roleIndex;
    SetDownItem(item);
    if (from != PlanItem::kInReserve) planRoleStatus.at(from)->UpdateStatu(nullptr);
}

void PlanPanel::SetDownItem(const Ref<PlanItem>& item) {
    item->GetNode()->SetParent(downItemParent);
    item->roleIndex = PlanItem::kInReserve;
    UpdateDownItenPos();
}

void PlanPanel::UpdateDownItenPos() {
    tureBtn->SetInteractable(downItemParent->ChildCount() == 0);
    for (int index = 0; index < downItemParent->ChildCount(); ++index) {
        // With a width of 180, the first token stands at -360, the third at 0 and the fifth at
        // 360.
        downItemParent->Child(index)->SetLocalPosition({width * static_cast<float>(index - kMiddleOfReserve), 0});
    }
}

void PlanPanel::ClickTureBtn() {
    std::vector<RoleType> front;
    std::vector<RoleType> back;
    for (const Ref<PlanRoleStatu>& position : planRoleStatus) {
        if (!position->GetCurItem()) continue;
        (position->GetRoleIndex() < kFrontPositions ? front : back).push_back(position->roleType);
    }
    // The fight goes on behind the panel, and may have brought a hero who has no token here.
    for (const RoleType hero : StoredHeroes()) {
        // Heroes already placed are skipped. A newcomer fills the front row while it has fewer
        // than two heroes, then the back.
        if (std::ranges::count(front, hero) + std::ranges::count(back, hero) > 0) continue;
        (std::ssize(front) < kFrontPositions ? front : back).push_back(hero);
    }

    // Both rows are stored before the event, so its listeners find the new formation.
    GameModel::Instance().roleTypes2() = std::move(front);
    GameModel::Instance().roleTypes1() = std::move(back);
    PostEvent(ChangeOfPositionEvent{});
    Close();
}
