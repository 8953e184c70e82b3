#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// A choice among texts. A tap opens a list over everything else, whose rows are named "option0", "option1", ...
class Dropdown : public Control {
public:
    Ref<Label> caption;
    // A ScrollView whose content lays its children out in a stack; and a row for it, a Button with a Label in it.
    Template listTemplate;
    Template rowTemplate;
    // The most that the open list measures; 0 leaves it to the template.
    float listHeight = 0;
    // For templates and for reading; code sets them with SetOptions and SetValue.
    std::vector<std::string> options;
    int value = 0;
    Signal<int> onValueChanged;

    void SetOptions(std::vector<std::string> texts);
    // Clamps to the options, and notifies on a real change.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;
    void OnHide() override;

private:
    void OpenList();
    void CloseList();
    void ShowCaption();

    Ref<Node> openList;
};
