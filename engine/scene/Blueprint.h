#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Markup.h"

// A template file, checked and made ready for building many copies.
class Blueprint {
public:
    // Cached. Throws ContentError.
    static const Blueprint& Load(std::string_view path);
    explicit Blueprint(const Markup& element);

    const std::string& Name() const { return shape->name; }
    // A bound tree that is not yet on stage. Throws ContentError.
    std::unique_ptr<Node> Build() const;

    // An off-stage node with the other's name, activity and rectangle.
    static std::unique_ptr<Node> CopyShape(const Node& original);

private:
    struct Setting {
        const ComponentField* field;
        Markup::Attribute attribute;
    };
    struct Part {
        const ComponentType* type;
        std::string where;
        std::vector<Setting> settings;
    };

    void ReadShape(Markup& element);
    void AddPart(const Markup& element);
    void CheckRequiredFields() const;
    std::unique_ptr<Node> BuildUnbound() const;
    void Bind(Node& node, Node& root) const;

    std::unique_ptr<Node> shape;
    bool sized = false;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};
