#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class AddSkillItem_Base;
struct BaseSkill;

// One skill's row. It shows the current level, and unfolds to show the next one beneath it.
class AddSkillItem : public Component {
public:
    void SetData(const BaseSkill& skill, int level, int slot, Handler<> onHeightChanged, Handler<int> onLevelUp);
    void UpdateData();
    void LevelUp();
    void ShowLevel(int level);
    // Unfolds or folds the row.
    void ShowClick();

    Ref<Node> bg;
    // The current level and the next.
    Ref<AddSkillItem_Base> addSkillItem_Base1;
    Ref<AddSkillItem_Base> addSkillItem_Base2;
    float maxH = 550;
    float MinH = 265;

    const BaseSkill* baseSkill = nullptr;
    // The skill's id, and its slot.
    int skillIndex = 0;
    int index = 0;
    Handler<int> clickCallBack;
    bool isShow = false;
    int skillLevel = 0;
    Handler<> updateHCallBack;

private:
    void SetUnfolded(bool unfolded);
};
