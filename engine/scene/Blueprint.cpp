/*
 * Turns a markup element into a template from which the same tree of nodes can be built again and
 * again. The constructor sorts an element's attributes and children into the node's shape, its
 * components with their settings, and child blueprints, and reports unknown names and unset
 * required fields at once. Build then works in two passes: BuildUnbound creates the nodes and
 * components, and Bind reads the settings into them. The whole tree thus exists before a setting
 * is read with its node and root at hand.
 */
#include "engine/scene/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/resources/ContentXml.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"

namespace {

// The corners are fractions of the parent, with y growing upwards. Equal corners pin the node to a
// point; where they differ, it stretches along that axis.
struct Anchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr Anchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

// A reader reports a bad value as std::invalid_argument, which knows no place; here it becomes a
// ContentError with the attribute's place and name. Other exceptions pass through unchanged.
template <class F>
void Blaming(const Markup::Attribute& attribute, F read) {
    try {
        read();
    } catch (const std::invalid_argument& error) {
        FailAt(attribute.where, fmt::format("{}: {}", attribute.name, error.what()));
    }
}

// Reads the attribute, if it is there, and takes it off the element.
template <class T>
bool Take(Markup& element, std::string_view name, T& value) {
    const Markup::Attribute* attribute = element.Find(name);
    if (!attribute) return false;
    // Shape values are read before a tree exists, hence the null node and root.
    Blaming(*attribute, [&] { FieldText(attribute->value, nullptr, nullptr).Read(value); });
    // What is left on the element after the shape has been taken belongs to its component, so an
    // attribute that stayed behind would be taken for a member of it.
    element.Erase(name);
    return true;
}

}  // namespace

// Each path is parsed once and kept, and std::map never moves its elements, so the reference stays
// good while others are loaded. If loading throws, nothing is stored and the next call tries
// again.
const Blueprint& Blueprint::Load(std::string_view path) {
    static std::map<std::string, Blueprint, std::less<>> loaded;
    const auto found = loaded.find(path);
    return (found != loaded.end() ? found : loaded.emplace(path, Markup::LoadExpanded(path)).first)->second;
}

Blueprint::Blueprint(const Markup& element) {
    // A copy without the children, as ReadShape removes the attributes that it uses and `element`
    // is const.
    Markup own{.tag = element.tag, .where = element.where, .attributes = element.attributes};
    ReadShape(own);
    const bool bare = own.tag == "Node" || own.tag == "Scene";
    // These tags have no component that could take the attributes left over.
    if (bare && !own.attributes.empty()) {
        FailAt(own.attributes[0].where, fmt::format("a {} has no {}", own.tag, own.attributes[0].name));
    }

    // The node's own component comes first, but its own attributes hold over those of a style's component.
    if (!bare) AddPart({.tag = own.tag, .where = own.where});
    for (const Markup& child : element.children) {
        // A name makes a child a node of its own; without one it describes a component of this
        // node.
        if (child.Find("name")) {
            children.emplace_back(child);
        } else {
            AddPart(child);
        }
    }
    if (!bare) AddPart(own);
    // This must wait for all the parts, since a required member may be set by a child element or
    // by the node's own attributes.
    CheckRequiredFields();
}

void Blueprint::ReadShape(Markup& element) {
    std::string name;
    bool active = true;
    Take(element, "name", name);
    Take(element, "active", active);
    shape = Stage::NewNode(name, active);

    // An anchor must be read before the inset, which replaces it by filling the parent.
    if (std::string anchorName; Take(element, "anchor", anchorName)) {
        const auto* anchor = std::ranges::find(kAnchors, anchorName, &Anchor::name);
        if (anchor == std::end(kAnchors)) FailAt(element.where, "there is no anchor " + anchorName);
        shape->anchorMin = anchor->min;
        shape->anchorMax = anchor->max;
    }
    sized = Take(element, "size", shape->sizeDelta);
    Take(element, "at", shape->anchoredPosition);
    Take(element, "pivot", shape->pivot);
    Take(element, "scale", shape->scale);
    Take(element, "rotation", shape->rotation);
    Take(element, "yaw", shape->yaw);
    Take(element, "pitch", shape->pitch);
    // The pivot has to be known by now, as the position depends on it. With insets of left 10,
    // right 20, top 5 and bottom 15 and a pivot of 0.5, 0.5, the size becomes -30, -20 and the
    // position 10 - 15, 15 - 10, that is -5, 5.
    if (Insets inset; Take(element, "inset", inset)) {
        shape->FillParent();
        shape->sizeDelta = -Vec2{inset.left + inset.right, inset.top + inset.bottom};
        shape->anchoredPosition = Vec2{inset.left, inset.bottom} + shape->sizeDelta * shape->pivot;
    }
    // A stretched node gets its size from its parent, so it counts as sized, and Bind leaves its
    // size alone.
    sized = sized || shape->anchorMin != shape->anchorMax;
}

void Blueprint::AddPart(const Markup& element) {
    const ComponentType* type = ComponentType::Named(element.tag);
    if (!type || !type->create) FailAt(element.where, "there is no component " + element.tag);
    // The children would have no node to belong to.
    if (!element.children.empty()) FailAt(element.where, fmt::format("a {} with children needs a name", element.tag));

    // A node has one part for each component type; mentioning the type again adds settings to the
    // same part, which keeps the place of its first mention.
    auto part = std::ranges::find(parts, type, &Part::type);
    if (part == parts.end()) part = parts.insert(part, {type, element.where});
    const std::vector<const ComponentField*> fields = type->Fields();
    for (const Markup::Attribute& attribute : element.attributes) {
        const auto field = std::ranges::find(fields, attribute.name, &ComponentField::name);
        if (field == fields.end())
            FailAt(attribute.where, fmt::format("{} has no member {}", type->name, attribute.name));
        // Dropping the earlier setting leaves at most one for each field, so the last one given
        // holds.
        std::erase_if(part->settings, [&](const Setting& earlier) { return earlier.field == *field; });
        part->settings.push_back({*field, attribute});
    }
}

void Blueprint::CheckRequiredFields() const {
    for (const Part& part : parts) {
        for (const ComponentField* field : part.type->Fields()) {
            // Fields are compared by address, here and in AddPart, so Fields() has to yield the
            // same objects on every call.
            if (field->required && std::ranges::find(part.settings, field, &Setting::field) == part.settings.end()) {
                FailAt(part.where, fmt::format("{} leaves its member {} unbound", part.type->name, field->name));
            }
        }
    }
}

// Components and children are not copied. A further layout value that ReadShape sets must be added
// here too, or the built nodes would lack it.
std::unique_ptr<Node> Blueprint::CopyShape(const Node& original) {
    std::unique_ptr<Node> node = Stage::NewNode(original.name, original.ActiveSelf());
    node->anchorMin = original.anchorMin;
    node->anchorMax = original.anchorMax;
    node->pivot = original.pivot;
    node->anchoredPosition = original.anchoredPosition;
    node->sizeDelta = original.sizeDelta;
    node->scale = original.scale;
    node->rotation = original.rotation;
    node->yaw = original.yaw;
    node->pitch = original.pitch;
    return node;
}

std::unique_ptr<Node> Blueprint::Build() const {
    std::unique_ptr<Node> root = BuildUnbound();
    Bind(*root, *root);
    return root;
}

std::unique_ptr<Node> Blueprint::BuildUnbound() const {
    std::unique_ptr<Node> node = CopyShape(*shape);
    // The order matters: Bind pairs components with parts, and child nodes with child blueprints,
    // by index alone. Nothing may be put in front of them between the two passes.
    for (const Part& part : parts) node->Attach(part.type->create());
    for (const Blueprint& child : children) Stage::AppendOffStage(*node, child.BuildUnbound());
    return node;
}

void Blueprint::Bind(Node& node, Node& root) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Setting& setting : parts[i].settings) {
            const FieldText text(setting.attribute.value, &node, &root);
            Blaming(setting.attribute, [&] { setting.field->read(*node.Components()[i], text); });
        }
    }
    // This must follow the settings, for one of them may give the image its sprite. A node with
    // neither a size nor stretching anchors then takes the sprite's size.
    if (const Image* image = sized ? nullptr : node.FindRaw<Image>()) node.sizeDelta = image->sprite.Size();
    for (std::size_t i = 0; i < children.size(); ++i) children[i].Bind(*node.OwnedChildren()[i], root);
}
