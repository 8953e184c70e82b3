#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace {

enum class Role { None, Canvas, Group, Clip, Layout };

// Remembered by class: the walk meets every component in every drawn frame, and casts are slow.
Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> known;
    const auto [entry, added] = known.try_emplace(&typeid(component), Role::None);
    if (added) {
        if (dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
        if (dynamic_cast<const CanvasGroup*>(&component)) entry->second = Role::Group;
        if (dynamic_cast<const Clip*>(&component)) entry->second = Role::Clip;
        if (dynamic_cast<const Layout*>(&component)) entry->second = Role::Layout;
    }
    return entry->second;
}

class Walk {
public:
    explicit Walk(std::vector<PlacedNode>& placed) : placed(placed) {}

    void Run() {
        placed.clear();
        for (const auto& root : Stage::Instance().roots) ApplyLayouts(*root);
        for (const auto& root : Stage::Instance().roots) FindCanvases(*root);
        // A canvas that sorts itself is found while the one around it is walked, so the pieces are ordered afterwards.
        std::vector<Piece> pieces;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            const Start start = canvases[i];
            const std::size_t begin = placed.size();
            Visit(*start.node, start.above, true);
            pieces.push_back({start.order, begin, placed.size()});
        }
        if (std::ranges::is_sorted(pieces, {}, &Piece::order)) return;
        std::ranges::stable_sort(pieces, {}, &Piece::order);
        const std::vector<PlacedNode> unordered = placed;
        auto next = placed.begin();
        for (const Piece& piece : pieces) next = std::copy_n(&unordered[piece.begin], piece.end - piece.begin, next);
    }

private:
    struct Start {
        Node* node;
        int order;
        PlacedNode above;
    };
    struct Piece {
        int order;
        std::size_t begin;
        std::size_t end;
    };

    static void ApplyLayouts(Node& node) {
        if (!node.ActiveInTree()) return;
        for (const auto& component : node.Components()) {
            if (RoleOf(*component) == Role::Layout) return Layout::Rebuild(node);
        }
        for (const auto& child : node.OwnedChildren()) ApplyLayouts(*child);
    }

    void FindCanvases(Node& node) {
        if (!node.ActiveInTree()) return;
        const Canvas* canvas = node.FindRaw<Canvas>();
        if (!canvas) {
            for (const auto& child : node.OwnedChildren()) FindCanvases(*child);
        } else if (canvas->Enabled()) {
            const Affine around = node.Parent() ? node.Parent()->ToCanvas() : Affine{};
            canvases.push_back({&node, canvas->sortingOrder, {nullptr, around, {}, kCanvasRect, 1, true}});
        }
    }

    void Visit(Node& node, const PlacedNode& above, bool startsCanvas) {
        PlacedNode here{&node,           above.toCanvas * node.ToParent(), node.LocalRect(), above.clip, above.alpha,
                        above.blocksHits};
        bool clips = false;
        for (const auto& component : node.Components()) {
            const Role role = RoleOf(*component);
            if (role == Role::Canvas && !startsCanvas) {
                const auto& canvas = static_cast<const Canvas&>(*component);
                if (!canvas.Enabled()) return;
                if (canvas.overrideSorting) {
                    canvases.push_back({&node, canvas.sortingOrder, above});
                    canvases.back().above.clip = kCanvasRect;
                    return;
                }
            } else if (role == Role::Group && component->Enabled()) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                here.alpha *= group.alpha;
                here.blocksHits = here.blocksHits && group.blocksHits;
            }
            // A switched-off scroll view still clips.
            clips = clips || role == Role::Clip;
        }
        placed.push_back(here);

        if (clips) here.clip = here.clip.Intersection(here.toCanvas.Bounds(here.localRect));
        for (const auto& child : node.OwnedChildren()) {
            if (child->ActiveInTree()) Visit(*child, here, false);
        }
    }

    std::vector<PlacedNode>& placed;
    std::vector<Start> canvases;
};

}  // namespace

void WalkCanvases(std::vector<PlacedNode>& placed) {
    Walk(placed).Run();
}
