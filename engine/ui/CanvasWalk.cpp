/*
 * Flattens the node trees into one list in drawing order, each node carrying the transform, clip,
 * alpha and hit blocking gathered from its ancestors. Layouts run first, since the walk reads the
 * rectangles they set. Then the outermost canvases are found and visited depth first; a nested
 * canvas with its own sorting order is queued and visited later. Each visit fills one contiguous
 * piece of the list, and the pieces are finally put in sorting order.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRole.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screenful.h"

namespace {

class Walk {
public:
    explicit Walk(std::vector<PlacedNode>& placed) : placed(placed) {}

    void Run() {
        placed.clear();
        for (const auto& root : Stage::Instance().roots) {
            if (root->ActiveInTree()) Layout::Rebuild(*root);
        }
        for (const auto& root : Stage::Instance().roots) FindCanvases(*root);
        // A canvas that sorts itself is found while the one around it is walked, so the pieces are ordered afterwards.
        std::vector<Piece> pieces;
        // Visit may append to `canvases`, which can move its elements: hence the index, the size
        // read anew each time, and the copy of the entry.
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            const Start start = canvases[i];
            const std::size_t begin = placed.size();
            Visit(*start.node, start.above, true);
            pieces.push_back({start.order, begin, placed.size()});
        }
        if (std::ranges::is_sorted(pieces, {}, &Piece::order)) return;
        // Must be stable, so that equal orders stay as found: pieces A, B, C of orders 5, 0, 5 end
        // up as B, A, C.
        std::ranges::stable_sort(pieces, {}, &Piece::order);
        static std::vector<PlacedNode> unordered;
        unordered = placed;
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

    // Stops at the first canvas on each path, as Visit deals with those nested in it. A
    // switched-off canvas hides its whole subtree, so nothing below it is searched.
    void FindCanvases(Node& node) {
        if (!node.ActiveInTree()) return;
        const Canvas* canvas = node.FindRaw<Canvas>();
        if (!canvas) {
            for (const auto& child : node.OwnedChildren()) FindCanvases(*child);
        } else if (canvas->Enabled()) {
            const Affine around = node.Parent() ? node.Parent()->ToCanvas() : Affine{};
            // Only the transform is taken from the nodes above an outermost canvas; clip, alpha
            // and hit blocking start afresh.
            canvases.push_back({&node, canvas->sortingOrder, {nullptr, around, {}, kCanvasRect, 1, true}});
        }
    }

    // Appends the node before its children, so that children are drawn over it. Every early return
    // comes before that and drops the whole subtree. `startsCanvas` is true for a queued canvas's
    // own node, which would otherwise queue itself again.
    void Visit(Node& node, const PlacedNode& above, bool startsCanvas) {
        PlacedNode here{&node,           above.toCanvas * node.ToParent(), node.LocalRect(), above.clip, above.alpha,
                        above.blocksHits};
        bool clips = false;
        for (const auto& component : node.Components()) {
            const ComponentRole role = RoleOf(*component);
            if (role == ComponentRole::Screenful && Screenful::IsAway(node)) return;
            if (role == ComponentRole::Canvas && !startsCanvas) {
                const auto& canvas = static_cast<const Canvas&>(*component);
                if (!canvas.Enabled()) return;
                if (canvas.overrideSorting) {
                    // Passes on `above` rather than `here`: the later visit applies this node's
                    // own groups, and a group of 0.5 would otherwise count twice and give 0.25.
                    // Alpha and hit blocking of the ancestors still hold, but their clips do not.
                    canvases.push_back({&node, canvas.sortingOrder, above});
                    canvases.back().above.clip = kCanvasRect;
                    return;
                }
            } else if (role == ComponentRole::Group && component->Enabled()) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                here.alpha *= group.alpha;
                here.blocksHits = here.blocksHits && group.blocksHits;
            }
            // A switched-off scroll view still clips.
            clips = clips || role == ComponentRole::Clip;
        }
        placed.push_back(here);

        // Done after the node is stored, so a clip cuts off the children but not the node's own
        // graphic.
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
