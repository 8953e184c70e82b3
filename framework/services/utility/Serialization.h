#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "framework/services/utility/NestedMap.h"

// The text and byte forms of records (see Json.h; like it, include this from source files only). What is malformed or
// does not fit throws Json::Error. The empty text and null read as nothing.
namespace Corvane::Utility::Serialization {

template <class T>
std::string Serialize_Json_ContentOnly(const T& value) {
    return Json::ToText(value);
}

template <class T>
std::optional<T> Deserialize_Json_ContentOnly(std::string_view text) {
    return Json::FromText<T>(text);
}

// With a "$type" member in every object.
template <class T>
std::string Serialize_Json(const T& value) {
    return Json::ToText(value, Json::Form::Typed);
}

// The type is the caller's, whatever the tags say.
template <class T>
std::optional<T> Deserialize_Json(std::string_view text) {
    return Json::FromText<T>(text);
}

// Throws for a text that holds no object.
NestedMap DeserializeToDictionary(std::string_view text);

template <class T>
std::vector<std::uint8_t> Serialize_Binary(const T& value) {
    return Json::Value::to_cbor(Json::ToValue(value));
}

// Only for what Serialize_Binary wrote.
template <class T>
T Deserialize_Binary(const std::vector<std::uint8_t>& bytes) {
    T value{};
    Json::ReadInto(Json::Value::from_cbor(bytes), value, Json::Existing::Drop);
    return value;
}

}  // namespace Corvane::Utility::Serialization
