#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An element of a template file (docs/templates.md). Everything remembers where it was written, for error messages.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
        // "file:line"
        std::string where;
    };
    using Styles = std::map<std::string, Markup, std::less<>>;

    std::string tag;
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    // Those that its own file defines.
    const Styles* localStyles = nullptr;

    const Attribute* Find(std::string_view name) const;
    // Empty when there is no such attribute.
    std::string_view Value(std::string_view name) const;
    void Set(const Attribute& attribute);
    void Erase(std::string_view name);

    // The resource "<path>.xml" with every style, nested template and repeat worked in. Throws ContentError.
    static Markup LoadExpanded(std::string_view path);
    // The paths of the templates that this one includes itself. Throws ContentError.
    static std::vector<std::string> NestedTemplates(std::string_view path);
};

// The pieces between the separators, trimmed, without empty ones.
std::vector<std::string> SplitAt(std::string_view text, char separator);
// At semicolons if there is one, otherwise at blanks.
std::vector<std::string> SplitList(std::string_view text);
