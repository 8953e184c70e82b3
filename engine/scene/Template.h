#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// Something to make copies of: an XML template of the built-in resources (docs/templates.md), or a live node.
class Template {
public:
    Template() = default;
    Template(Ref<Node> original) : original(std::move(original)) {}
    // Empty when there is no such template.
    static Template Load(std::string_view path);

    explicit operator bool() const { return !path.empty() || original; }
    // The name of its root node.
    std::string Name() const;
    // Null for a template file.
    const Ref<Node>& Original() const { return original; }

    // The copy becomes the parent's last child. Its references are bound, and if it is active its components have had
    // OnCreate and OnShow, children before parents. A live node's copy has its registered fields, with references into
    // the copied tree pointing at their copies. Throws ContentError for a faulty file, leaving nothing behind.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
    template <class T>
    Ref<T> Instantiate(const Ref<Node>& parent = nullptr) const {
        return Instantiate(parent)->template Get<T>();
    }

private:
    std::string path;
    Ref<Node> original;
};
