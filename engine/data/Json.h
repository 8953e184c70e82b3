#pragma once

#include <boost/core/demangle.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Numbers.h"

// JSON text of records, lists and maps. This header is slow to compile: include it from source files only.
//
// A record is a class described with BOOST_DESCRIBE_STRUCT; its bases' members come first. A member is a bool, integer,
// float, enumeration (written as its number), std::string, record, std::vector, map (std::map or OrderedMap, keyed by
// text, integer or enumeration), or a std::optional or std::shared_ptr of one of these (null when empty), or a
// NullableContainer.
namespace Json {

using Value =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
// For texts whose real numbers need the precision of a double.
using WideValue = nlohmann::ordered_json;

// The text is malformed, nested too deeply, or does not fit the type.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// In the typed form every object begins with "$type", and a list is an object with "$type" and "$values". Reading
// accepts both forms and never takes a type from the text.
enum class Form { ContentOnly, Typed };
// What reading does with the elements that a constructor has put into a list or map.
enum class Existing { Keep, Drop };

// A blank text reads as null.
Value Parse(std::string_view text);
WideValue ParseWide(std::string_view text);
// On one line, unless an indentation is given.
std::string Dump(const Value& value, int indent = -1);

namespace detail {

inline constexpr std::string_view kTypeTag = "$type";
inline constexpr std::string_view kValuesTag = "$values";

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
// A class derived from a text, list or map that knows whether it is null, as a default-made one is.
template <class T>
concept NullableContainer = requires(const T& value) {
    typename T::Plain;
    value.IsNull();
};

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

[[noreturn]] void ThrowMisfit(const Value& value, std::string_view expected);
std::int64_t ReadInteger(const Value& value);
const Value& Elements(const Value& value);
Value StartObject(Form form, std::string (*typeName)());

template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (Optional<T> || Shared<T>) {
        return TypeName<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    } else if constexpr (List<T>) {
        return "List<" + TypeName<typename T::value_type>() + ">";
    } else if constexpr (Map<T>) {
        return "Map<" + TypeName<typename T::key_type>() + "," + TypeName<typename T::mapped_type>() + ">";
    } else {
        return boost::core::demangle(typeid(T).name());
    }
}

template <class T>
T Narrow(std::int64_t number) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Narrow<std::underlying_type_t<T>>(number));
    } else {
        if (!std::in_range<T>(number)) throw Error("the number " + std::to_string(number) + " is out of range");
        return static_cast<T>(number);
    }
}

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<std::int64_t>(key));
    }
}

template <class Key>
Key ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        const auto number = Numbers::ParseInt64(text);
        if (!number) throw Error("a key is not a whole number");
        return Narrow<Key>(*number);
    }
}

}  // namespace detail

template <class T>
Value ToValue(const T& from, Form form = Form::ContentOnly) {
    using namespace detail;
    if constexpr (NullableContainer<T>) {
        return from.IsNull() ? Value() : ToValue<typename T::Plain>(from, form);
    } else if constexpr (Optional<T> || Shared<T>) {
        return from ? ToValue(*from, form) : Value();
    } else if constexpr (Record<T>) {
        Value object = StartObject(form, TypeName<T>);
        boost::mp11::mp_for_each<Members<T>>(
            [&](auto member) { object[member.name] = ToValue(from.*member.pointer, form); });
        return object;
    } else if constexpr (Map<T>) {
        Value object = StartObject(form, TypeName<T>);
        for (const auto& [key, item] : from) object[WriteKey(key)] = ToValue(item, form);
        return object;
    } else if constexpr (List<T>) {
        Value array = Value::array();
        for (const typename T::value_type& item : from) array.push_back(ToValue(item, form));
        if (form == Form::ContentOnly) return array;
        Value object = StartObject(form, TypeName<T>);
        object[std::string(kValuesTag)] = std::move(array);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(from);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(from)) throw Error("a number that is not finite cannot be written");
        return from;
    } else {
        static_assert(std::is_integral_v<T> || std::is_same_v<T, std::string>, "this type has no JSON form");
        return from;
    }
}

// Members that the value lacks stay as they are, and those that the record lacks are skipped. Null empties a text, a
// list or a map that cannot itself be null.
template <class T>
void ReadInto(const Value& value, T& into, Existing existing = Existing::Keep) {
    using namespace detail;
    if constexpr (NullableContainer<T> || Optional<T> || Shared<T> || Map<T> || List<T> ||
                  std::is_same_v<T, std::string>) {
        if (value.is_null() || existing == Existing::Drop) into = T{};
        if (value.is_null()) return;
    }
    if constexpr (NullableContainer<T>) {
        typename T::Plain plain = std::move(into);
        ReadInto(value, plain, existing);
        into = std::move(plain);
    } else if constexpr (Optional<T>) {
        ReadInto(value, into ? *into : into.emplace(), existing);
    } else if constexpr (Shared<T>) {
        if (!into) into = std::make_shared<typename T::element_type>();
        ReadInto(value, *into, existing);
    } else if constexpr (Record<T>) {
        if (!value.is_object()) ThrowMisfit(value, "an object");
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            const auto found = value.find(member.name);
            try {
                if (found != value.end()) ReadInto(*found, into.*member.pointer, existing);
            } catch (const Error& error) {
                throw Error(std::string(member.name) + ": " + error.what());
            }
        });
    } else if constexpr (Map<T>) {
        if (!value.is_object()) ThrowMisfit(value, "an object");
        for (const auto& [key, element] : value.get_ref<const Value::object_t&>()) {
            if (key == kTypeTag) continue;
            typename T::mapped_type item{};
            ReadInto(element, item, existing);
            into[ReadKey<typename T::key_type>(key)] = std::move(item);
        }
    } else if constexpr (List<T>) {
        for (const Value& element : Elements(value)) {
            typename T::value_type item{};
            ReadInto(element, item, existing);
            into.push_back(std::move(item));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) ThrowMisfit(value, "a text");
        into = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) ThrowMisfit(value, "true or false");
        into = value.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!value.is_number()) ThrowMisfit(value, "a number");
        into = value.get<float>();
    } else {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "this type has no JSON form");
        into = Narrow<T>(ReadInteger(value));
    }
}

template <class T>
std::string ToText(const T& from, Form form = Form::ContentOnly) {
    return Dump(ToValue(from, form));
}

// Nothing for a blank text and for null.
template <class T>
std::optional<T> FromText(std::string_view text) {
    std::optional<T> result;
    ReadInto(Parse(text), result);
    return result;
}

}  // namespace Json
