/*
 * Converts between input texts and numbers, and sizes nodes, for the widgets of the form.
 */
#include "tools/skilleditor/fields/Form.h"

#include "engine/data/Numbers.h"

namespace Form {

float ReadFloat(const InputField& input) {
    // An empty input counts as 0 and never reaches the parser.
    return input.text.empty() ? 0 : Numbers::Parse<float>(input.text);
}

int ReadInt(const InputField& input, int whenEmpty) {
    return input.text.empty() ? whenEmpty : Numbers::Parse<int>(input.text);
}

void Show(InputField& input, float value) {
    input.SetText(Numbers::ShortestText(value));
}

void Show(InputField& input, int value) {
    input.SetText(std::to_string(value));
}

void SetHeight(Node& node, float height) {
    node.SetSize({node.Size().x, height});
}

float HeightOfChildren(const Node& node) {
    float sum = 0;
    // A plain sum without spacing: children of 100 and 250 give 350.
    for (const auto& child : node.OwnedChildren()) sum += child->Size().y;
    return sum;
}

}  // namespace Form
