/*
 * Lists a hero's skills with their levels, and lets the player arrange the order in which he casts
 * them. Init builds one row per slot and then shows the order. Levels and order are not copied:
 * SkillLevel and CastOrder return references into the saved data, so changes through them are
 * changes to the save. Rows report their height to UpdateH and a paid upgrade to ClickLevelUp.
 * Every change of order ends in OninitDragSkill, which sorts the list again and redraws the icons.
 */
#include "screens/hero/skills/AddSkillPanel.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/core/SceneController.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/skills/AddSkillItem.h"
#include "screens/hero/skills/SkillPrices.h"
#include "screens/hero/skills/SkillPriorityItem.h"
#include "screens/main/bars/BottomUICtrl.h"

using namespace ModelAccess;

REGISTER_COMPONENT(AddSkillPanel, UIPanelComponent, closeBtn, itemTemplate, itemParent, buttons, skillPriorityItems)

namespace {

constexpr float kRowGap = 15;
constexpr float kListMargin = 10;
// In world units.
constexpr float kDropReach = 1;

}  // namespace

void AddSkillPanel::OnCreate() {
    closeBtn->onClick.Add(this, &AddSkillPanel::ClickCloseBtn);
    AddEvent<SkillActiveEvent>(this, &AddSkillPanel::FollowSkillLevel);
    AddEvent<RoleSkillPriorityEvent>(this, &AddSkillPanel::FollowCastOrder);
}

void AddSkillPanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    // The cast throws if the panel is opened with anything other than a RoleType.
    roleType = std::any_cast<RoleType>(param);
    skillIndexs = SkillPrices::SkillsBySlot(roleType);
    // The rows must be added in slot order, because the rest of the code finds a row as the child
    // with its slot's number.
    for (int slot = 0; slot < std::ssize(skillIndexs); ++slot) AddRow(slot);
    // A new row reports its height only when it starts at the top level, so the list has to be
    // measured here once all rows exist.
    UpdateH();
    OninitDragSkill();
    for (int place = 0; place < std::ssize(buttons); ++place) {
        buttons[place]->onClick.Add(this, [this, place] { ClickExchangeBtn(place); });
    }
}

void AddSkillPanel::OnHide() {
    // At quit the scene may be gone, and the fight with it.
    if (GI::SceneCtrl().CurScene()) Post(RoleSkillPriorityEvent{roleType});
}

void AddSkillPanel::AddRow(int slot) {
    int level = 0;
    const BaseSkill& skill =
        GameModel::Instance().GetRoleBaseSkill(CharacterType::role, roleType, skillIndexs.at(slot), level);
    itemTemplate.Instantiate<AddSkillItem>(itemParent)
        ->SetData(skill, level, slot, {this, &AddSkillPanel::UpdateH}, {this, &AddSkillPanel::ClickLevelUp});
}

void AddSkillPanel::FollowSkillLevel(const SkillActiveEvent& event) {
    const auto found = std::ranges::find(skillIndexs, event.index);
    if (found == skillIndexs.end()) return;
    const int slot = static_cast<int>(found - skillIndexs.begin());
    const Ref<AddSkillItem> row = itemParent->Child(slot)->Get<AddSkillItem>();
    const int shown = row->skillLevel;
    // The event that ClickLevelUp posts comes back here as well. Its row is already up to date by
    // then, so nothing is done twice.
    if (shown == SkillLevel(slot)) return;
    row->ShowLevel(SkillLevel(slot));
    // A skill that was at 0 has just become active, which changes its rank in the cast order.
    if (shown == 0) OninitDragSkill();
}

void AddSkillPanel::FollowCastOrder(const RoleSkillPriorityEvent& event) {
    if (event.roleType == roleType) OninitDragSkill();
}

void AddSkillPanel::UpdateH() {
    float height = kListMargin;
    // Five rows of 265 give 10 + 5 * (265 + 15) = 1410. Unfolding one of them to 550 makes it
    // 1695.
    for (const auto& row : itemParent->OwnedChildren()) height += row->Size().y + kRowGap;
    itemParent->sizeDelta.y = height;
    Layout::Rebuild(*itemParent);
}

int& AddSkillPanel::SkillLevel(int slot) const {
    return GameModel::Instance().roleSaveDataDic().at(roleType)->curSkillDic.at(skillIndexs.at(slot));
}

std::vector<int>& AddSkillPanel::CastOrder() const {
    return Local().skillPrioritys.at(ToIndex(roleType));
}

void AddSkillPanel::ClickLevelUp(int slot) {
    const auto bar = GameModel::Instance().bottomUICtrl.As<BottomUICtrl>();
    MyAudioCtrl::Instance()->PlayEffect("shengji_Skill.mp3", bar ? bar->roleIndex : AudioItem::kEveryPage);

    const int skillId = skillIndexs.at(slot);
    // The increment goes through the reference straight into the saved data. The price was already
    // taken by the view that called.
    const int level = ++SkillLevel(slot);
    itemParent->Child(slot)->Get<AddSkillItem>()->LevelUp();
    Upload_skillup(skillId, level);
    // Only the step from 0 to 1 makes a skill active, so later upgrades leave the order alone.
    if (level == 1) OninitDragSkill();
    // Posted last, so that listeners find the new level and the sorted order in place.
    Post(SkillActiveEvent{skillId});
}

void AddSkillPanel::Upload_skillup(int skillId, int level) const {
    // The coins sent are what is left after the purchase.
    GameModel::Instance().UploadData("skillup", Format("role_{0}|index_{1}|level_{2}|coin_{3}|diamond_{4}|", roleType,
                                                       skillId, level, Player().coin, Player().diamond));
}

int AddSkillPanel::SortRoleSkillPriority(int slotA, int slotB) const {
    // Equal rank leaves the order of the two to the stable sort.
    if (IsActive(slotA) == IsActive(slotB)) return 0;
    return IsActive(slotA) ? -1 : 1;
}

void AddSkillPanel::OninitDragSkill() {
    std::vector<int>& order = CastOrder();
    // The sort must be stable to keep the player's own arrangement within each group. With slots 0
    // and 1 active, the order 3, 0, 4, 1, 2 becomes 0, 1, 3, 4, 2.
    std::ranges::stable_sort(order, [this](int a, int b) { return SortRoleSkillPriority(a, b) < 0; });
    for (int place = 0; place < std::ssize(skillPriorityItems); ++place) {
        const int slot = order.at(place);
        const BaseSkill& skill = SkillCtrl::Instance().GetTargetSkill(skillIndexs.at(slot));
        skillPriorityItems[place]->SetStatu(this, place, slot, roleType, skill.icon, IsActive(slot));
        skillPriorityItems[place]->ResetPos();
    }
}

void AddSkillPanel::ClickExchangeBtn(int place) {
    const SkillPriorityItem& left = *skillPriorityItems.at(place);
    // Each button sits between two places, so there must be an icon after the last button's place.
    const SkillPriorityItem& right = *skillPriorityItems.at(place + 1);
    if (left.isUnlock && right.isUnlock) ExchangeTwoSkill(left, right);
}

void AddSkillPanel::OnDragItem(SkillPriorityItem& dragged) {
    for (const auto& other : skillPriorityItems) {
        // The first icon that passes all three tests takes the swap. With none in reach, the
        // dragged icon goes back to its place.
        if (IsOtherOne(dragged, *other) && CheckNearImage(dragged, *other) && other->CheckIsUnlock()) {
            return ExchangeTwoSkill(dragged, *other);
        }
    }
    dragged.ResetPos();
}

void AddSkillPanel::ExchangeTwoSkill(const SkillPriorityItem& a, const SkillPriorityItem& b) {
    // Swapping the places, rather than writing the slots that the icons show, keeps every slot in the list once.
    std::swap(CastOrder().at(a.itemIndex), CastOrder().at(b.itemIndex));
    // Both callers have checked that the two skills are unlocked. An inactive one would be sorted
    // behind the active ones again.
    OninitDragSkill();
}

bool AddSkillPanel::CheckNearImage(const SkillPriorityItem& a, const SkillPriorityItem& b) {
    return (a.GetNode()->Position() - b.GetNode()->Position()).Length() < kDropReach;
}

bool AddSkillPanel::IsOtherOne(const SkillPriorityItem& a, const SkillPriorityItem& b) {
    return a.skillIndex != b.skillIndex;
}
