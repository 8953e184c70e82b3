#pragma once

#include <vector>

#include "framework/ui/UIPanelComponent.h"
#include "tools/skilleditor/TestSkillItem.h"

// The skill editor: every skill of the skill file as a form. Nothing is written until the preview is confirmed, and the
// running game keeps the skills that it started with.
class TestSkillPanel : public UIPanelComponent {
public:
    void LoadSkill();
    // An empty row at the end of the holder; the caller puts it into `skills`.
    Ref<TestSkillItem> GetNewItem();
    void UpdateItemParenH();
    void CopyItem(int index);
    void RemoveItem(int index);

    void ClickAddBtn();
    void ClickLessBtn();
    void ClickShowBigBtn();
    void ClickShowSmallBtn();
    // Opens the preview. Throws for an input that is not a number, and for a table that the game could not start with;
    // the reason shows in an alert as well.
    void ClickShowGenSkillBtn();
    void ClickCloseBtn() { Close(); }

    Ref<Button> addItemBtn;
    Ref<Button> lessItemBtn;
    Ref<Button> showBigBtn;
    Ref<Button> showSmallBtn;
    Ref<Button> genSkillBtn;
    Ref<Button> closeBtn;
    Template skillTemplate;
    Ref<Node> skillParent;
    std::vector<Ref<TestSkillItem>> skills;

protected:
    void OnCreate() override;

private:
    void OnPreviewClosed(const std::any& written);
};
