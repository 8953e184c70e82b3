/*
 * Turns the walked nodes into draw calls: WalkCanvases supplies them in drawing order, and each
 * running graphic is drawn under its node's clip. Nodes that are fully faded or cut off are
 * skipped.
 */
#include "engine/ui/CanvasDrawing.h"

#include "engine/core/Console.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ComponentRole.h"
#include "engine/ui/Graphic.h"

void DrawCanvases(DrawList& list) {
    // Static, so that its memory is reused from one call to the next.
    static std::vector<PlacedNode> nodes;
    nodes.clear();
    WalkCanvases(nodes);
    list.Clear();
    for (const PlacedNode& placed : nodes) {
        if (placed.alpha <= 0 || placed.clip.Empty()) continue;
        list.SetClip(placed.clip);
        for (const auto& component : placed.node->Components()) {
            if (!component->Running() || RoleOf(*component) != ComponentRole::Graphic) continue;
            const auto* graphic = static_cast<const Graphic*>(component.get());
            Color color = graphic->color * graphic->stateTint;
            // Group alpha multiplies: a graphic of alpha 0.8 under a group of 0.5 is drawn at 0.4.
            color.a *= placed.alpha;
            Console::Guarded([&] { graphic->Draw(list, {placed.toCanvas, color}); });
        }
    }
}
