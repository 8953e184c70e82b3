/*
 * Keeps a list of nodes and places them on a grid measured from the component's own node. Adding
 * or removing ends in Reposition, which derives positions from list order, so later items move up
 * after a removal. New values in the public layout fields take effect at the next such pass.
 */
#include "framework/services/TransformGrid.h"

#include <algorithm>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(TransformGrid, Component, direction, spacing, startPos, lineNum)

void TransformGrid::AddItem(const Ref<Node>& item) {
    itemList.push_back(item);
    Reposition();
}

void TransformGrid::RemoveItemByRef(const Ref<Node>& item) {
    // An item that is not in the list gives an index equal to the size, which RemoveItemByIndex
    // ignores.
    RemoveItemByIndex(static_cast<int>(std::find(itemList.begin(), itemList.end(), item) - itemList.begin()));
    Reposition();
}

void TransformGrid::RemoveItemByIndex(int index) {
    if (index < 0 || index >= std::ssize(itemList) || !itemList[index]) return;
    itemList[index]->Destroy();
    itemList.erase(itemList.begin() + index);
    Reposition();
}

void TransformGrid::Reposition() {
    const int cellsPerLine = std::max(lineNum, 1);
    const Vec2 firstCell = GetNode()->Position() + startPos;
    for (int i = 0; i < std::ssize(itemList); ++i) {
        const int lineIndex = i / cellsPerLine;
        const auto line = static_cast<float>(lineIndex);
        const auto place = static_cast<float>(i % cellsPerLine);
        const Vec2 cell = direction == Direction::Horizontal ? Vec2{place, line} : Vec2{line, place};
        if (itemList[i]) itemList[i]->SetPosition(firstCell + spacing * cell);
    }
}
