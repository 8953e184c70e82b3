#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"

// Maps a node or component of a tree that is being copied to its copy, and anything else to itself.
using CopyMap = std::function<Tracked*(Tracked*)>;

// One attribute value of a template, read as whatever its field needs. A value that does not fit throws.
class FieldText {
public:
    // `scope` is the node from which "@name" is looked up, and `root` the top of the tree being built.
    FieldText(std::string_view text, Node* scope, Node* root) : text(text), scope(scope), root(root) {}

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Insets& value) const;
    void Read(Color& value) const;
    void Read(Sprite& value) const;
    void Read(Template& value) const;
    void Read(Ref<Node>& value) const;
    // The items of a list, with "/*" expanded.
    std::vector<FieldText> Items() const;

    const std::string& Text() const { return text; }
    [[noreturn]] void Fail(std::string_view expected) const;
    [[noreturn]] void FailLacking(const std::type_info& component) const;

private:
    std::vector<float> Numbers() const;
    Node* Resolve(std::string_view path) const;

    std::string text;
    Node* scope;
    Node* root;
    Node* resolved = nullptr;
};

// A member of a component that templates can set.
struct ComponentField {
    std::string_view name;
    // References must be given; values have defaults.
    bool required;
    void (*read)(Component&, const FieldText&);
    void (*copy)(const Component& from, Component& to, const CopyMap&);
};

// A component class as templates know it. Register one with REGISTER_COMPONENT (Registration.h).
struct ComponentType {
    std::string_view name;
    const std::type_info* type;
    const std::type_info* base;
    // Null for an abstract class.
    std::unique_ptr<Component> (*create)();
    std::vector<ComponentField> ownFields;

    // With those of its bases.
    std::vector<const ComponentField*> Fields() const;

    static bool Register(ComponentType type);
    // Null when there is none.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const std::type_info& type);
};
