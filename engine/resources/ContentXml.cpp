#include "engine/resources/ContentXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"

ContentXml::ContentXml(std::string file) : path(std::move(file)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot be read");
    text = (std::ostringstream() << in.rdbuf()).str();
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) FailAt(result.offset, result.description());
}

void ContentXml::Fail(pugi::xml_node at, std::string_view problem) const {
    FailAt(at.offset_debug(), problem);
}

void ContentXml::FailAt(std::ptrdiff_t offset, std::string_view problem) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    throw ContentError(path + ":" + std::to_string(1 + std::count(text.begin(), end, '\n')) + ": " +
                       std::string(problem));
}

std::string ContentXml::Required(pugi::xml_node at, const char* attribute) const {
    if (!at.attribute(attribute)) Fail(at, std::string(at.name()) + " needs \"" + attribute + "\"");
    return at.attribute(attribute).value();
}

std::vector<float> ContentXml::Numbers(pugi::xml_node at, std::string_view numbers, std::size_t count) const {
    std::vector<float> values;
    const char* next = numbers.data();
    const char* const end = next + numbers.size();
    while ((next = std::find_if(next, end, [](char letter) { return letter != ' '; })) != end) {
        float value = 0;
        const std::from_chars_result read = std::from_chars(next, end, value);
        if (read.ec != std::errc{} || !std::isfinite(value)) break;
        values.push_back(value);
        next = read.ptr;
    }
    if (next != end || values.size() != count) {
        Fail(at, "\"" + std::string(numbers) + "\" is not " +
                     (count == 1 ? "a number" : std::to_string(count) + " numbers"));
    }
    return values;
}

float ContentXml::Number(pugi::xml_node at, const char* attribute, float fallback) const {
    return at.attribute(attribute) ? Numbers(at, at.attribute(attribute).value(), 1)[0] : fallback;
}

Vec2 ContentXml::Pair(pugi::xml_node at, const char* attribute, Vec2 fallback) const {
    if (!at.attribute(attribute)) return fallback;
    const std::vector<float> values = Numbers(at, at.attribute(attribute).value(), 2);
    return {values[0], values[1]};
}
