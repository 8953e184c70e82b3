#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/data/roles/RoleConfig.h"

class Button;
class Label;
class SetRoleSkeleton;

// Browses a hero's skins on a sliding strip, and puts an unlocked one on. The parameter is his RoleType.
class SkinPanel : public UIPanelComponent {
public:
    static constexpr const char* kPath = "Prefabs/Panel/SkinPanel";
    static constexpr float itemWidth = 270;
    static constexpr float moveTime = 0.5f;

    void Init(const std::any& param) override;
    // Starts on the newest unlocked skin.
    void Oninit();
    void SetBtnClick();
    void ClickSkinBtn(int index, bool slide);
    void UpdateCurSkin();
    void ClickLeftBtn();
    void ClickRightBtn();
    void ClickUseBtn();

    Ref<SetRoleSkeleton> setRoleSkeleton;
    Ref<Button> closeBtn;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;
    Ref<Button> useBtn;
    // Its first child says that the skin is worn, or when it is unlocked.
    Ref<Node> hadUseText;
    Ref<Label> effectText;
    // Child n is the button of skin n. Its first child is a preview, and its second a lock.
    Ref<Node> skinBtnParent;

protected:
    void OnCreate() override;

private:
    bool IsUnlocked(int index) const;

    Vec2 basePos;
    std::vector<RoleSkin> roleSkins;
    RoleType roleType{};
    int curUseSkinIndex = 0;
    int curShowSkinIndex = 0;
    Tween moveTween;
};
