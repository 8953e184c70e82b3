/*
 * Runs one buff's countdown and keeps the unit's statistics in step with it. SetData enters each
 * part in GameModel with its own duration; AddTime ages the parts, takes out those that expire and
 * hands the item to the callback after the last. The isOver flag stops a part from being taken out
 * twice, once here and once in ResetData.
 */
#include "game/battle/unit/RoleBuffItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/SpriteManager.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/unit/SkillFormulas.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(RoleBuffItem, Component, showTimeText)

void RoleBuffItem::SetData(const Ref<BaseRole>& role, const Skill_Buff& buff, int skillLevel,
                           const std::vector<Suit_Skill>& suitSkills) {
    useRole = role;
    skill_Buff = buff;
    suit_Skills = suitSkills;
    GetNode()->Get<Image>()->sprite = SpriteManager::Instance().GetSprite(skill_Buff.buffIcon);
    buffItems.clear();
    for (const RoleBuffPtr& part : skill_Buff.roleBuffs) {
        buffItems.push_back({.roleBuff = part, .maxTime = SkillFormulas::BuffTime(*part, skillLevel, suit_Skills)});
        GameModel::Instance().RoleBuffUpdate_Add(useRole, part, skillLevel);
    }
    UpdateTimeText();
}

void RoleBuffItem::RefreshBuff(const Ref<BaseRole>& role, const Skill_Buff& buff, int skillLevel,
                               const std::vector<Suit_Skill>& suitSkills) {
    // The old parts have to leave the statistics first: SetData merely clears the list, so their
    // effects would stay in.
    ResetData();
    SetData(role, buff, skillLevel, suitSkills);
}

void RoleBuffItem::AddTime(float time) {
    // An empty list counts as over too, so an item that was reset or has ended does not call back
    // again.
    if (CheckIsOver()) return;
    AddItemTime(time);
    for (buffItem& part : buffItems) {
        if (part.isOver || part.curTime < part.maxTime) continue;
        part.isOver = true;
        if (!useRole->IsDead()) GameModel::Instance().RoleBuffUpdate_Less(useRole, part.roleBuff);
    }
    if (CheckIsOver()) callBack(this);
}

void RoleBuffItem::AddItemTime(float time) {
    for (buffItem& part : buffItems) part.curTime += time;
    UpdateTimeText();
}

bool RoleBuffItem::CheckIsOver() const {
    return std::ranges::all_of(buffItems, &buffItem::isOver);
}

void RoleBuffItem::ResetData() {
    for (const buffItem& part : std::exchange(buffItems, {})) {
        if (!part.isOver) GameModel::Instance().RoleBuffUpdate_Less(useRole, part.roleBuff);
    }
}

void RoleBuffItem::UpdateTimeText() {
    if (buffItems.empty()) return;
    // Rounds to whole tenths: with 5 seconds in all and 1.26 gone, 3.74 is left, which gives 37
    // and the text "3.7".
    const long tenths = std::lround((buffItems.front().maxTime - buffItems.front().curTime) * 10);
    if (std::exchange(shownTenths, tenths) == tenths) return;
    showTimeText->text = fmt::format("{:.1f}", static_cast<double>(tenths) / 10);
}
