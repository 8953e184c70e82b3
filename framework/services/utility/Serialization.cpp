/*
 * Reads JSON text of unknown shape into a NestedMap. ToMap and ToNested call each other, one level
 * deeper for each nested object, while an array is kept as its text.
 */
#include "framework/services/utility/Serialization.h"

namespace Corvane::Utility::Serialization {
namespace {

NestedMap ToMap(const Json::WideValue& object);

NestedValue ToNested(const Json::WideValue& value) {
    if (value.is_object()) return {ToMap(value)};
    if (value.is_array()) return {JsonArray{value.dump()}};
    if (value.is_string()) return {value.get<std::string>()};
    if (value.is_boolean()) return {value.get<bool>()};
    if (value.is_null()) return {};
    // An unsigned number above the 64-bit signed range, such as 9223372036854775808, becomes a
    // double instead of wrapping to a negative one; a double may round such large numbers.
    const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_float() || tooLarge) return {value.get<double>()};
    return {value.get<std::int64_t>()};
}

NestedMap ToMap(const Json::WideValue& object) {
    NestedMap map;
    for (const auto& member : object.items()) map.emplace(member.key(), ToNested(member.value()));
    return map;
}

}  // namespace

NestedMap DeserializeToDictionary(std::string_view text) {
    const Json::WideValue value = Json::ParseWide(text);
    if (!value.is_object()) throw Json::Error("the JSON text holds no object");
    return ToMap(value);
}

}  // namespace Corvane::Utility::Serialization
