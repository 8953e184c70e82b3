#pragma once

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

// What the parts of the skill editor's form share.
namespace Form {

// A text that is not a number throws.
float ReadFloat(const InputField& input);
int ReadInt(const InputField& input, int whenEmpty = 0);
void Show(InputField& input, float value);
void Show(InputField& input, int value);

void SetHeight(Node& node, float height);
float HeightOfChildren(const Node& node);

// Takes the part off its list and out of its holder at once, so that the next layout no longer counts it.
template <class Part>
void Remove(std::vector<Ref<Part>>& parts, std::size_t index) {
    const Ref<Node> node = parts.at(index)->GetNode();
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(index));
    node->SetParent(nullptr);
    node->Destroy();
}

// The members `first` to `last` of an enumeration as the entries of a picker.
template <NamedEnum E>
struct Choices {
    static constexpr float kEntryHeight = 100;

    E first;
    E last;

    E ValueOf(int entry) const { return static_cast<E>(static_cast<int>(first) + entry); }
    // Outside the list for a value that is not offered; a picker then shows its nearest entry.
    int EntryOf(E value) const { return static_cast<int>(value) - static_cast<int>(first); }

    void Fill(Dropdown& picker) const {
        std::vector<std::string> names;
        for (int entry = 0; entry <= EntryOf(last); ++entry) names.push_back(EnumName(ValueOf(entry)));
        picker.listHeight = static_cast<float>(names.size()) * kEntryHeight;
        picker.SetOptions(std::move(names));
    }
};

}  // namespace Form
