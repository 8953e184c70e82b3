/*
 * Sorts components into roles by casting, and keeps the answer in a small table indexed by the
 * address of the class's type_info. RoleOf casts only when the table holds another class at that
 * place.
 */
#include "engine/ui/ComponentRole.h"

#include <array>
#include <cstdint>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screenful.h"

namespace {

// The first match decides, so a class has exactly one role. Derived classes match too: Stack and
// Grid count as Layout, Image and Label as Graphic.
ComponentRole Classify(const Component& component) {
    if (dynamic_cast<const Graphic*>(&component)) return ComponentRole::Graphic;
    if (dynamic_cast<const Canvas*>(&component)) return ComponentRole::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) return ComponentRole::Group;
    if (dynamic_cast<const Clip*>(&component)) return ComponentRole::Clip;
    if (dynamic_cast<const Screenful*>(&component)) return ComponentRole::Screenful;
    if (dynamic_cast<const Layout*>(&component)) return ComponentRole::Layout;
    return ComponentRole::None;
}

}  // namespace

ComponentRole RoleOf(const Component& component) {
    struct Entry {
        const std::type_info* type;
        ComponentRole role;
    };
    // Classes that share a place merely push each other out.
    constexpr std::size_t kPlaces = 509;
    static std::array<Entry, kPlaces> known{};
    const std::type_info* type = &typeid(component);
    Entry& entry = known[reinterpret_cast<std::uintptr_t>(type) % kPlaces];
    // The full address is compared, so a collision costs a new classification but never gives a
    // wrong role. Unused entries hold null, which matches no class.
    if (entry.type != type) entry = {type, Classify(component)};
    return entry.role;
}
