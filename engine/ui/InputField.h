#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// One line of editable text. A tap gives it the focus and selects everything; Return, Escape or a tap elsewhere ends
// the edit. Its child "placeholder", if it has one, is shown while it is empty.
class InputField : public Control {
public:
    Ref<Label> label;
    // For templates and for reading; code sets it with SetText.
    std::string text;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    // Notifies on a real change.
    void SetText(std::string value);

    // Null when no field has the focus.
    static Ref<InputField> Focused();
    void EndEdit();
    void Insert(std::string_view typed);
    void HandleKey(std::string_view key);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;
    void OnHide() override;

private:
    void ShowText();

    // A byte offset into the text.
    std::size_t caret = 0;
    bool allSelected = false;
};
