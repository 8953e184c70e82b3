/*
 * Turns the text of a template attribute into the type that a field needs. The Read overloads
 * parse the text and, when it does not fit, leave through Fail, which throws std::invalid_argument
 * with the text quoted. Items splits a list into further FieldTexts with the same scope and root.
 * Resolve looks up node names, unless Items has already stored the node in resolved.
 */
#include <fmt/core.h>

#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/data/Numbers.h"
#include "engine/resources/ContentXml.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Markup.h"

namespace {

constexpr std::string_view kNone = "none";

}  // namespace

void FieldText::Fail(std::string_view expected) const {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

void FieldText::FailLacking(const std::type_info& component) const {
    Fail("a node with a " + boost::core::demangle(component.name()));
}

std::vector<float> FieldText::Numbers() const {
    std::optional<std::vector<float>> numbers = ParseNumberList(text);
    if (!numbers) Fail("made of numbers");
    return *std::move(numbers);
}

void FieldText::Read(bool& value) const {
    if (text != "true" && text != "false") Fail("true or false");
    value = text == "true";
}

void FieldText::Read(int& value) const {
    const std::optional<int> number = Numbers::ParseInt(text);
    if (!number) Fail("a whole number");
    value = *number;
}

void FieldText::Read(float& value) const {
    const std::optional<float> number = Numbers::ParseFloat(text);
    if (!number) Fail("a number");
    value = *number;
}

void FieldText::Read(std::string& value) const {
    value = text;
}

void FieldText::Read(Vec2& value) const {
    const std::vector<float> numbers = Numbers();
    if (numbers.empty() || numbers.size() > 2) Fail("one or two numbers");
    // A single number is both front and back, so "5" gives (5, 5).
    value = {numbers.front(), numbers.back()};
}

void FieldText::Read(Insets& value) const {
    std::vector<float> numbers = Numbers();
    // The number is copied first because assign must not be given a reference into the vector that
    // it overwrites.
    if (numbers.size() == 1) numbers.assign(4, float{numbers[0]});
    if (numbers.size() != 4) Fail("one or four numbers");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldText::Read(Color& value) const {
    const auto color = Color::Parse(text);
    if (!color) Fail("a colour");
    value = *color;
}

void FieldText::Read(Sprite& value) const {
    value = text == kNone ? Sprite{} : Sprite::Load(text);
    // An empty sprite is a valid result for "none", so it counts as a failure only for other text.
    if (!value && text != kNone) Fail("a sprite");
}

void FieldText::Read(Template& value) const {
    // A template is either a node of the tree being built or a file. The node forms go through the
    // Ref overload, where "none" ends as a null node.
    if (resolved || text.starts_with('@') || text == kNone) {
        Ref<Node> original;
        Read(original);
        value = Template(original);
        return;
    }
    value = Template::Load(text);
    if (!value) Fail("a template");
}

void FieldText::Read(Ref<Node>& value) const {
    value = resolved || text == kNone ? resolved : Resolve(text);
}

Node* FieldText::Resolve(std::string_view path) const {
    if (!path.starts_with('@')) Fail("a reference (@name or none)");
    const std::vector<std::string> names = SplitAt(path.substr(1), '/');
    // The search widens from the scope up to the root, and the nearest match wins. At each level
    // descendants come before the node itself. Later names need not be direct children:
    // "@Panel/Title" accepts a Title at any depth below Panel. If the rest of the path is not
    // found, the next level up is tried.
    for (Node* around = scope; around && !names.empty(); around = around == root ? nullptr : around->Parent().Get()) {
        Ref<Node> found = names[0] == "." ? Ref<Node>(scope) : around->FindDescendant(names[0]);
        if (!found && around->name == names[0]) found = around;
        for (std::size_t i = 1; found && i < names.size(); ++i) found = found->FindDescendant(names[i]);
        if (found) return found.Get();
    }
    Fail("a node of this template");
}

std::vector<FieldText> FieldText::Items() const {
    std::vector<FieldText> items;
    if (text == kNone) return items;
    for (const std::string& word : SplitList(text)) {
        const std::string_view holder = std::string_view(word).substr(0, word.rfind('/'));
        if (!word.ends_with("/*")) {
            items.emplace_back(word, scope, root);
        } else if (word.starts_with('@')) {
            for (const auto& child : Resolve(holder)->OwnedChildren()) {
                // Storing the child itself keeps siblings of the same name apart; the text alone
                // would find the same node for both.
                items.emplace_back('@' + child->name, scope, root).resolved = child.get();
            }
        } else {
            const std::vector<Sprite> sprites = Sprite::LoadFolder(holder);
            // A folder without sprites is an error, whereas a node without children simply adds no
            // items.
            if (sprites.empty()) Fail("a folder of sprites");
            for (const Sprite& sprite : sprites) items.emplace_back(sprite.Info()->path, scope, root);
        }
    }
    return items;
}
