/*
 * Loads an XML file and hands out its attributes as text, numbers and pairs, throwing a
 * ContentError that names the place of a fault. The raw text is kept beside the parsed document,
 * because Where counts its line breaks to turn a byte offset into a line. Number and Pair go
 * through Numbers, and that through ParseNumberList, so all three accept the same spelling of a
 * number.
 */
#include "engine/resources/ContentXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/data/Files.h"
#include "engine/resources/Resources.h"

ContentXml::ContentXml(std::string file) : path(std::move(file)) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) FailAt(path, "cannot be read");
    text = *std::move(bytes);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) FailAt(Where(result.offset), result.description());
}

void ContentXml::Fail(pugi::xml_node at, std::string_view problem) const {
    FailAt(Where(at), problem);
}

std::string ContentXml::Where(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return path + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
}

std::string ContentXml::Required(pugi::xml_node at, const char* attribute) const {
    // Only an absent attribute fails; an empty one is returned as it is.
    if (!at.attribute(attribute)) Fail(at, std::string(at.name()) + " needs \"" + attribute + "\"");
    return at.attribute(attribute).value();
}

std::vector<float> ContentXml::Numbers(pugi::xml_node at, std::string_view numbers, std::size_t count) const {
    std::optional<std::vector<float>> values = ParseNumberList(numbers);
    if (!values || values->size() != count) {
        Fail(at, "\"" + std::string(numbers) + "\" is not " +
                     (count == 1 ? "a number" : std::to_string(count) + " numbers"));
    }
    return *std::move(values);
}

float ContentXml::Number(pugi::xml_node at, const char* attribute, float fallback) const {
    // The fallback stands in for an absent attribute only; a malformed one is still a fault.
    return at.attribute(attribute) ? Numbers(at, at.attribute(attribute).value(), 1)[0] : fallback;
}

Vec2 ContentXml::Pair(pugi::xml_node at, const char* attribute, Vec2 fallback) const {
    if (!at.attribute(attribute)) return fallback;
    const std::vector<float> values = Numbers(at, at.attribute(attribute).value(), 2);
    return {values[0], values[1]};
}

void FailAt(std::string_view where, std::string_view problem) {
    throw ContentError(std::string(where) + ": " + std::string(problem));
}

// Empty or blank text gives an empty list, not nothing. Only the space character separates: "1
// 2.5" gives two numbers, while "1,2" stops at the comma and is refused.
std::optional<std::vector<float>> ParseNumberList(std::string_view text) {
    std::vector<float> values;
    const char* next = text.data();
    const char* const end = next + text.size();
    while ((next = std::find_if(next, end, [](char letter) { return letter != ' '; })) != end) {
        const auto [stop, error] = std::from_chars(next, end, values.emplace_back());
        // from_chars also reads "inf" and "nan", so finiteness needs its own test.
        if (error != std::errc{} || !std::isfinite(values.back()) || (stop != end && *stop != ' ')) return std::nullopt;
        next = stop;
    }
    return values;
}
