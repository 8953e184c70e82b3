/*
 * Keeps one registry of component classes, which Named searches by name and Of by C++ type. The
 * second map points into the first, which works because a std::map leaves its entries in place as
 * it grows.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <typeindex>

namespace {

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::map<std::type_index, const ComponentType*> byType;
};

// Built at the first call, so types can register during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::vector<const ComponentField*> ComponentType::Fields() const {
    // The recursion ends at a base that is not registered. Inherited fields come before the
    // class's own.
    const ComponentType* parent = Of(*base);
    std::vector<const ComponentField*> all = parent ? parent->Fields() : std::vector<const ComponentField*>{};
    for (const ComponentField& field : ownFields) all.push_back(&field);
    return all;
}

bool ComponentType::Register(ComponentType type) {
    // A name already taken keeps its first type, and the result is false.
    const auto [entry, added] = TheRegistry().byName.emplace(type.name, std::move(type));
    TheRegistry().byType.emplace(*entry->second.type, &entry->second);
    return added;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}
