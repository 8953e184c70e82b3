/*
 * Passes a cell's wish to the list above it, which must be a MyListView2.
 */
#include "screens/main/maps/BaseListViewItem.h"

#include "engine/scene/Registration.h"
#include "screens/main/maps/BaseListView2.h"

REGISTER_COMPONENT(BaseListViewItem, BaseComponent)

void BaseListViewItem::SetListViewStatus(bool canMove) {
    GetNode()->FindInParents<MyListView2>()->SetStatus(canMove);
}
