#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/Node.h"

// Lays out a list of nodes line by line, in world units from its own node.
class TransformGrid : public Component {
public:
    // The axis along which a line runs.
    enum class Direction { Horizontal, Vertical };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, Horizontal, Vertical)

    Direction direction = Direction::Horizontal;
    Vec2 spacing;
    Vec2 startPos;
    // Cells in a line; less than 1 counts as 1.
    int lineNum = 1;

    void AddItem(const Ref<Node>& item);
    // Removing an item destroys its node.
    void RemoveItemByRef(const Ref<Node>& item);
    void RemoveItemByIndex(int index);
    void Reposition();

private:
    std::vector<Ref<Node>> itemList;
};
