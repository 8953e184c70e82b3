/*
 * Edits one line of UTF-8 text at a caret kept as a byte offset. At most one field has the focus,
 * held in a shared reference that a tap sets and EndEdit clears. Typing and deleting build a new
 * string and hand it to SetText, which stores it, redraws and notifies; keys that only move the
 * caret just redraw.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(InputField, Control, label, text)

namespace {

Ref<InputField>& Focus() {
    static Ref<InputField> focus;
    return focus;
}

// In UTF-8 every byte after a character's first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t CharacterBefore(const std::string& text, std::size_t at) {
    while (at > 0 && ContinuesCharacter(text[--at])) {
    }
    return at;
}

std::size_t CharacterAfter(const std::string& text, std::size_t at) {
    // The index may reach size(), where a std::string yields a zero byte, which ends the loop.
    while (at < text.size() && ContinuesCharacter(text[++at])) {
    }
    return at;
}

}  // namespace

Ref<InputField> InputField::Focused() {
    return Focus();
}

void InputField::OnCreate() {
    ShowText();
}

void InputField::OnHide() {
    Control::OnHide();
    EndEdit();
}

void InputField::SetText(std::string value) {
    const bool changed = value != text;
    text = std::move(value);
    // A shorter text may leave the caret past its end, where ShowText's insert would throw.
    caret = std::min(caret, text.size());
    ShowText();
    // Listeners get a copy, so one that sets the text again does not change the argument under the
    // others.
    if (changed) onValueChanged(std::string(text));
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (!Usable()) return;
    // Must be read before the focus moves: the first tap selects everything, a further one only
    // puts the caret at the end.
    allSelected = Focus() != this;
    caret = text.size();
    Focus() = this;
    ShowText();
}

void InputField::EndEdit() {
    if (Focus() != this) return;
    // Cleared before notifying, so a listener that calls EndEdit again returns at once, and the
    // text is shown without its caret.
    Focus() = nullptr;
    ShowText();
    onEndEdit(std::string(text));
}

void InputField::Insert(std::string_view typed) {
    std::string edited = text;
    if (std::exchange(allSelected, false)) {
        edited.clear();
        caret = 0;
    }
    edited.insert(caret, typed);
    // Moved before SetText, which checks the caret against the new length and draws it.
    caret += typed.size();
    SetText(std::move(edited));
}

void InputField::HandleKey(std::string_view key) {
    if (key == "Return" || key == "Escape" || key == "Tab") return EndEdit();
    if (key == "Backspace" || key == "Delete") {
        if (allSelected) return Insert("");
        // `end` is taken before Backspace moves the caret, so the bytes between the two are the
        // character to erase. At either end of the text the range is empty and nothing changes.
        const std::size_t end = key == "Delete" ? CharacterAfter(text, caret) : caret;
        if (key == "Backspace") caret = CharacterBefore(text, caret);
        return SetText(std::string(text).erase(caret, end - caret));
    }

    if (key == "Left") {
        caret = CharacterBefore(text, caret);
    } else if (key == "Right") {
        caret = CharacterAfter(text, caret);
    } else if (key == "Home" || key == "End") {
        caret = key == "Home" ? 0 : text.size();
    } else {
        return;
    }
    allSelected = false;
    ShowText();
}

// The selection is shown underlined and the caret as a bar; otherwise typed tags stay plain text.
void InputField::ShowText() {
    const bool editing = Focus() == this;
    label->richText = editing && allSelected;
    label->text = !editing ? text : allSelected ? "<u>" + text + "</u>|" : std::string(text).insert(caret, "|");
    if (const auto placeholder = GetNode()->FindChild("placeholder")) placeholder->SetActive(text.empty() && !editing);
}
