#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

// A parsed XML content file. Every fault is thrown as a ContentError with the file and line.
class ContentXml {
public:
    explicit ContentXml(std::string file);

    pugi::xml_node Root() const { return document.document_element(); }
    // "file:line"
    std::string Where(pugi::xml_node at) const { return Where(at.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node at, std::string_view problem) const;

    std::string Required(pugi::xml_node at, const char* attribute) const;
    // Exactly `count` numbers with blanks between them.
    std::vector<float> Numbers(pugi::xml_node at, std::string_view numbers, std::size_t count) const;
    float Number(pugi::xml_node at, const char* attribute, float fallback) const;
    Vec2 Pair(pugi::xml_node at, const char* attribute, Vec2 fallback) const;

private:
    std::string Where(std::ptrdiff_t offset) const;

    std::string path;
    std::string text;
    pugi::xml_document document;
};

// Throws a ContentError; `where` is "file:line".
[[noreturn]] void FailAt(std::string_view where, std::string_view problem);
// Finite numbers with blanks between them; nothing for any other text.
std::optional<std::vector<float>> ParseNumberList(std::string_view text);
