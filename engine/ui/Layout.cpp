/*
 * Arranges the children of layout nodes. A change among the children queues the layout once;
 * RebuildChanged empties the queue, climbs to the outermost of the directly nested layouts and
 * calls Rebuild there. Rebuild goes through the active subtree from the deepest level up and has
 * each enabled layout arrange its items. Arrange measures the items, gets a block from PlaceBlock,
 * which may resize the node, and then moves each item into its part of it.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Registration.h"
#include "engine/ui/ComponentRole.h"
#include "engine/ui/Screenful.h"

REGISTER_COMPONENT(Layout, Component, padding, align, valign, fit)
REGISTER_COMPONENT(Stack, Layout, horizontal, spacing)
REGISTER_COMPONENT(Grid, Layout, cell, spacing, columns, alignLastRow)

namespace {

// Layouts waiting for RebuildChanged. They are held as Refs since a layout may be gone by then.
std::vector<Ref<Layout>>& Changed() {
    static std::vector<Ref<Layout>> changed;
    return changed;
}

void Prefetch(const void* start, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    // Goes one line further than the size asks, as the start may lie inside a line: 8 bytes from
    // offset 60 touch two lines. A prefetch is only a hint and does not fault on an address past
    // the end.
    for (std::size_t at = 0; at < bytes + kCacheLine; at += kCacheLine) {
        __builtin_prefetch(static_cast<const char*>(start) + at);
    }
}

// Those of a node and of what is active below it, level by level; good until the next call. A drawn frame meets the
// tree here first, after the rasteriser has emptied the processor's caches, so nearly all the time would go on waiting
// for memory. A whole level is asked for before any of it is needed.
const std::vector<Component*>& ActiveComponents(Node& top) {
    static std::vector<Component*> components;
    static std::vector<Node*> level;
    static std::vector<Node*> below;
    components.clear();
    for (level.assign(1, &top); !level.empty(); level.swap(below)) {
        for (const Node* node : level) {
            __builtin_prefetch(node->Components().data());
            __builtin_prefetch(node->OwnedChildren().data());
        }
        for (const Node* node : level) {
            // The concrete class is not known here, so the size of a Graphic serves as an
            // estimate.
            for (const auto& own : node->Components()) Prefetch(components.emplace_back(own.get()), sizeof(Graphic));
        }
        below.clear();
        for (const Node* node : level) {
            // The top is exempt, so a direct Rebuild still lays out a screen that is away. Further
            // down, such a node's own components are listed but its children are not.
            if (node->OwnedChildren().empty() || (node != &top && Screenful::IsAway(*node))) continue;
            for (const auto& child : node->OwnedChildren()) Prefetch(below.emplace_back(child.get()), sizeof(Node));
        }
        // Filtered only after the whole level has been requested; testing each child in the loop
        // above would wait for its memory one by one.
        std::erase_if(below, [](const Node* node) { return !node->ActiveSelf(); });
    }
    return components;
}

}  // namespace

void Layout::OnChildrenChanged() {
    // The flag keeps a layout from being queued twice, however many children change.
    if (!std::exchange(changed, true)) Changed().emplace_back(this);
}

void Layout::Rebuild(Node& node) {
    // This list and that of ActiveComponents are shared between calls, so an Arrange must not call
    // Rebuild: it would overwrite both during the loop.
    static std::vector<Node*> items;
    // From the inside out, as a layout may size its node for the one around it.
    for (Component* component : ActiveComponents(node) | std::views::reverse) {
        if (RoleOf(*component) != ComponentRole::Layout || !component->Enabled()) continue;
        items.clear();
        for (const auto& child : component->GetNode()->OwnedChildren()) {
            // Doomed children already take no room, though they are still among the owned ones.
            if (child->ActiveSelf() && !child->Doomed()) items.push_back(child.get());
        }
        auto& layout = static_cast<Layout&>(*component);
        layout.Arrange(items);
        layout.changed = false;
    }
}

void Layout::RebuildChanged() {
    // The queue is taken out first, so layouts that change during this loop go into a new one and
    // wait for the next call.
    for (const auto& layout : std::exchange(Changed(), {})) {
        if (!layout || !layout->changed) continue;
        // A layout that fits its children moves its own neighbours too.
        Node* top = layout->GetNode();
        while (top->Parent() && top->Parent()->FindRaw<Layout>()) top = top->Parent().Get();
        Rebuild(*top);
        // Rebuild passes over layouts that are switched off or below an inactive node. Their flag
        // must be cleared all the same, or OnChildrenChanged would never queue them again.
        layout->changed = false;
    }
}

Rect Layout::PlaceBlock(Vec2 size) const {
    Node& node = *GetNode();
    if (fit != Fit::None) {
        const Vec2 needed = size + Vec2{padding.left + padding.right, padding.top + padding.bottom};
        // Comes before LocalRect is read, so the block is placed in the new size. With
        // Fit::Height, padding 10 all round and a block of 200 by 100, a node 300 wide becomes 300
        // by 120; centred, the block starts 50 from its left.
        node.SetSize({fit == Fit::Height ? node.Size().x : needed.x, fit == Fit::Width ? node.Size().y : needed.y});
    }
    const Rect all = node.LocalRect();
    return Aligned(size, {all.min + Vec2{padding.left, padding.bottom}, all.max - Vec2{padding.right, padding.top}});
}

Rect Layout::Aligned(Vec2 size, const Rect& room) const {
    const Vec2 share{align == TextAlign::Left    ? 0
                     : align == TextAlign::Right ? 1
                                                 : 0.5f,
                     valign == VerticalAlign::Bottom ? 0
                     : valign == VerticalAlign::Top  ? 1
                                                     : 0.5f};
    // An item larger than its room sticks out: evenly on both sides when centred, on the right
    // when aligned left.
    const Vec2 corner = room.min + (room.Size() - size) * share;
    return {corner, corner + size};
}

void Layout::Place(Node& item, const Rect& rect) {
    // Works from centre to centre, so the item's pivot does not matter.
    item.SetLocalPosition(rect.Center() - item.LocalRect().Center());
}

void Stack::Arrange(const std::vector<Node*>& items) {
    const auto along = horizontal ? &Vec2::x : &Vec2::y;
    const auto across = horizontal ? &Vec2::y : &Vec2::x;
    Vec2 total;
    for (const Node* item : items) {
        // Spacing goes between items only: three of 100 with a spacing of 10 take 320.
        total.*along += item->Size().*along + (item == items.front() ? 0 : spacing);
        total.*across = std::max(total.*across, item->Size().*across);
    }

    Rect room = PlaceBlock(total);
    for (Node* item : items) {
        const Vec2 size = item->Size();
        if (horizontal) {
            Place(*item, Aligned(size, {room.min, {room.min.x + size.x, room.max.y}}));
            room.min.x += size.x + spacing;
        } else {
            // Each item gets a slice of its own height and the block's full width, so alignment
            // acts only across the column. The room then shrinks from the top by the item and one
            // spacing.
            Place(*item, Aligned(size, {{room.min.x, room.max.y - size.y}, room.max}));
            room.max.y -= size.y + spacing;
        }
    }
}

void Grid::Arrange(const std::vector<Node*>& items) {
    const Vec2 step = cell + spacing;
    const float width = GetNode()->Size().x - padding.left - padding.right;
    // One spacing is added because the last cell needs none after it: width 430 with cells of 100
    // and spacing 10 gives 440 / 110 = 4, where 430 / 110 would give 3. The step is held at 1 or
    // more to avoid dividing by zero, and a narrow node still gets one column.
    const int perRow =
        columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x) / std::max(step.x, 1.0f)));
    const int count = static_cast<int>(items.size());
    // The extent of that many cells without the gap after the last: three of 100 with spacing 10
    // take 330 - 10 = 320.
    const auto span = [&](int across, int down) {
        return step * Vec2{static_cast<float>(across), static_cast<float>(down)} - spacing;
    };

    // The row count rounds up, so 7 items at 3 per row take (7 + 2) / 3 = 3 rows. The width is
    // that of full rows even when there are fewer items.
    const Rect block = PlaceBlock(span(perRow, (count + perRow - 1) / perRow));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // In that example the last row holds one item; centred in a block 320 wide, it starts at
        // 110 and not at 0.
        const int inRow = alignLastRow ? std::min(perRow, count - row * perRow) : perRow;
        const Vec2 corner{Aligned(span(inRow, 1), block).min.x + step.x * static_cast<float>(i % perRow),
                          block.max.y - span(1, row + 1).y};
        // `corner` is the cell's lower left, as y grows upwards; a child of another size is
        // centred in the cell.
        Place(*items[i], {corner, corner + cell});
    }
}
