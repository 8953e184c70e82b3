/*
 * A node counts as away when it carries a component with the Screenful role and its canvas bounds
 * share nothing with the canvas.
 */
#include "engine/ui/Screenful.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/ComponentRole.h"

REGISTER_COMPONENT(Screenful, Component)

bool Screenful::IsAway(const Node& node) {
    const auto marks = [](const auto& component) { return RoleOf(*component) == ComponentRole::Screenful; };
    return std::ranges::any_of(node.Components(), marks) && node.CanvasBounds().Intersection(kCanvasRect).Empty();
}
