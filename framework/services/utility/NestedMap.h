#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/data/OrderedMap.h"

namespace Corvane {

// An array inside a nested map, left as its JSON text.
struct JsonArray {
    std::string text;
};

struct NestedValue;
// A JSON object whose members are not known in advance.
using NestedMap = OrderedMap<std::string, NestedValue>;

struct NestedValue {
    // The first alternative stands for null.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonArray, NestedMap> value;

    // Null when the value is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
};

// It also has Clang settle the value's constructor before it meets a map's entry, which it would find incomplete.
static_assert(NestedValue{}.value.index() == 0, "A new value is null");

}  // namespace Corvane
