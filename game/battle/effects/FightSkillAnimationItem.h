#pragma once

#include "framework/core/BaseComponent.h"
#include "game/data/skills/BaseSkill.h"

// The base of the skills' effects on the battlefield. FightSkillTween pools them; a derived class decides how one
// plays, and ends it with Kill.
class FightSkillAnimationItem : public BaseComponent {
public:
    using GiveBack = Handler<const Ref<Node>&>;

    virtual void StartSkillTween() {}
    // Stops whatever would end the effect.
    virtual void ResetStatu() {}

    // Starts one use of it.
    void SetData(RoleType casterType, GiveBack giveBack);
    // Ends the use. Does nothing once it has ended.
    void Kill();
    bool IsPlaying() const { return recyleItemCallBack != nullptr; }
    // Runs once, when this use ends.
    void AddRecyleCallBack(Handler<> callback) { recyleCallBck = std::move(callback); }
    int GetData() const { return skillIndex; }

    Vec2 normalPos;
    // Where a monster's effect goes when it aims at the front row, and when it aims at anything else.
    Vec2 frontRowPos;
    Vec2 backRowPos;
    SkillTargetType skillType = SkillTargetType::none;
    int skillIndex = 0;
    // The seconds into which a skeleton's clip is fitted.
    float skeletonTime = 1;
    // The caster; `none` for a monster.
    RoleType roleType = RoleType::none;

private:
    GiveBack recyleItemCallBack;
    Handler<> recyleCallBck;
};
