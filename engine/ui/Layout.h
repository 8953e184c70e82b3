#pragma once

#include <vector>

#include "engine/ui/Label.h"

// Places a node's active children. It runs at the end of a frame in which they were added, removed, shown or hidden,
// and before every drawing and hit test.
class Layout : public Component {
public:
    Insets padding;
    // Where the children stand when there is room to spare.
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Top;
    // Sizes the node to its children.
    Fit fit = Fit::None;

    // Lays out this node and all below it right now.
    static void Rebuild(Node& node);
    // Called by the frame loop.
    static void RebuildChanged();

protected:
    void OnShow() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;
    virtual void Arrange(const std::vector<Node*>& items) = 0;

    // Fits the node to a block of that size and returns where the block lies in the node's space.
    Rect PlaceBlock(Vec2 size) const;
    // Puts an item of that size, aligned, inside `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;
    static void Place(Node& item, const Rect& rect);

private:
    bool changed = false;
};

// A column from the top, or a row from the left. Children keep their sizes.
class Stack : public Layout {
public:
    bool horizontal = false;
    float spacing = 0;

protected:
    void Arrange(const std::vector<Node*>& items) override;
};

// Rows of equal cells from the upper left. Children keep their sizes and are centred in their cells.
class Grid : public Layout {
public:
    Vec2 cell{100, 100};
    Vec2 spacing;
    // 0 for as many as fit.
    int columns = 0;
    // Aligns a last row that is not full like the block as a whole, instead of starting it at the left.
    bool alignLastRow = false;

protected:
    void Arrange(const std::vector<Node*>& items) override;
};
