#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/equipment/SuitData.h"
#include "game/data/skills/BaseSkill.h"

class BaseRole;
class Label;

// One buff on a unit, on the image that shows its icon. Each part of the buff has its own duration, and is in the
// unit's statistics until that has run out.
class RoleBuffItem : public Component {
public:
    struct buffItem {
        RoleBuffPtr roleBuff;
        bool isOver = false;
        float curTime = 0;
        float maxTime = 0;
    };
    using CallBack = Handler<Ref<RoleBuffItem>>;

    void SetData(const Ref<BaseRole>& role, const Skill_Buff& buff, int skillLevel,
                 const std::vector<Suit_Skill>& suitSkills);
    // Starts the buff again, so that it never stacks with itself.
    void RefreshBuff(const Ref<BaseRole>& role, const Skill_Buff& buff, int skillLevel,
                     const std::vector<Suit_Skill>& suitSkills);
    // Ends the parts whose time is up, and calls back after the last.
    void AddTime(float time);
    void AddItemTime(float time);
    bool CheckIsOver() const;
    // Ends the parts that are still running, and forgets them all.
    void ResetData();
    // Shows what is left of the first part.
    void UpdateTimeText();
    const std::string& GetCurBuffName() const { return skill_Buff.buffName; }
    void SetEnqueueCallBack(CallBack value) { callBack = std::move(value); }

    Ref<Label> showTimeText;
    std::vector<buffItem> buffItems;

private:
    Ref<BaseRole> useRole;
    Skill_Buff skill_Buff;
    std::vector<Suit_Skill> suit_Skills;
    CallBack callBack;
    // What the label shows, so that it is rewritten only when that changes.
    std::optional<long> shownTenths;
};
