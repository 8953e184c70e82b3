/*
 * Takes units under its own node, which OnCreate looks up, so AddChild has to come later.
 */
#include "tools/viewer/FFGrid.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(FFGrid, Component, m_refresh, m_width, m_height, m_numRow)

void FFGrid::OnCreate() {
    m_myTrnsform = GetNode();
}

void FFGrid::AddChild(const Ref<Node>& child) const {
    child->SetParent(m_myTrnsform, Node::Keep::World);
}
