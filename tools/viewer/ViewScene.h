#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "tools/viewer/FFGrid.h"
#include "tools/viewer/ViewUnit.h"

// The scene "UnitViewer": heroes and monsters side by side, all playing the same clip. It needs no services and no
// save.
class ViewScene : public Component {
public:
    static constexpr int kDefaultSlots = 20;

    static Ref<ViewScene> Instance() { return m_instance; }

    // Every unit plays the clip once.
    void SetAnimation(std::string_view name);
    void ChangeSkin(std::string_view name);

    void AttackAnimation() { SetAnimation("attack"); }
    void SkillAnimation() { SetAnimation("skill"); }
    void WalkAnimation() { SetAnimation("walking"); }
    void ChangePSkin1() { ChangeSkin("p1"); }
    void ChangePSkin2() { ChangeSkin("p2"); }
    void ChangePSkin3() { ChangeSkin("p3"); }
    void ChangePSkin4() { ChangeSkin("p4"); }
    void ChangePSkin5() { ChangeSkin("p5"); }
    void ChangePSkin6() { ChangeSkin("p6"); }
    void ChangeESkin1() { ChangeSkin("e1"); }
    void ChangeESkin2() { ChangeSkin("e2"); }
    void ChangeESkin3() { ChangeSkin("e3"); }
    void ChangeESkin4() { ChangeSkin("e4"); }
    void ChangeESkin5() { ChangeSkin("e5"); }
    void ChangeESkin6() { ChangeSkin("e6"); }

    // Slots may be empty.
    std::vector<Template> m_list = std::vector<Template>(kDefaultSlots);
    std::vector<Ref<ViewUnit>> m_unitList;
    Ref<FFGrid> m_grid;
    // One for each handler above, in the same order.
    std::vector<Ref<Button>> buttons;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<ViewScene> m_instance;
};
