/*
 * Turns text into JSON trees and back, and holds the checks that the header's templates share.
 * Both parsers run through ParseAs, which limits nesting during the parse and replaces the
 * library's exceptions with Error. The detail functions serve ReadInto and ToValue with whole
 * numbers, lists in either form and the opening of an object.
 */
#include "engine/data/Json.h"

#include "engine/data/Text.h"

namespace Json {
namespace {

// Values are copied and written recursively, and texts come from the network.
constexpr int kMaxDepth = 64;
constexpr std::string_view kModuleName = "Brasklet";

template <class Tree>
Tree ParseAs(std::string_view text) {
    if (Text::Trim(text).empty()) return {};
    const auto limitDepth = [](int depth, typename Tree::parse_event_t, Tree&) {
        // Throwing stops the parse at once and passes the catches below, which take only the
        // library's types; answering false would merely drop the value.
        if (depth > kMaxDepth) throw Error("the JSON text is nested too deeply");
        return true;
    };
    // The library's own messages quote the text, which may hold a secret.
    try {
        return Tree::parse(text, limitDepth);
    } catch (const typename Tree::parse_error& error) {
        throw Error("the JSON text is malformed at byte " + std::to_string(error.byte));
    } catch (const typename Tree::out_of_range&) {
        throw Error("a number of the JSON text is out of range");
    }
}

}  // namespace

Value Parse(std::string_view text) {
    return ParseAs<Value>(text);
}

WideValue ParseWide(std::string_view text) {
    return ParseAs<WideValue>(text);
}

std::string Dump(const Value& value, int indent) {
    // Bytes that are not valid UTF-8 become replacement characters; the library's default would
    // throw.
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

void detail::ThrowMisfit(const Value& value, std::string_view expected) {
    throw Error("expected " + std::string(expected) + " but found " + value.type_name());
}

std::int64_t detail::ReadInteger(const Value& value) {
    if (!value.is_number_integer()) ThrowMisfit(value, "a whole number");
    // 9223372036854775808 is stored unsigned, and reading it as signed would wrap to a negative
    // number.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
        throw Error("a number is out of range");
    }
    return value.get<std::int64_t>();
}

const Value& detail::Elements(const Value& value) {
    // On anything but an object find answers end(), so a plain array passes through.
    const auto tagged = value.find(std::string(kValuesTag));
    const Value& elements = tagged == value.end() ? value : *tagged;
    if (!elements.is_array()) ThrowMisfit(elements, "an array");
    return elements;
}

Value detail::StartObject(Form form, std::string (*typeName)()) {
    Value object = Value::object();
    // Set first, as Value keeps insertion order. A vector of strings gives "List<String>,
    // Brasklet".
    if (form == Form::Typed) object[std::string(kTypeTag)] = typeName() + ", " + std::string(kModuleName);
    return object;
}

}  // namespace Json
