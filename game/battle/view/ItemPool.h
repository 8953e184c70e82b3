#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// Names the template of a node's pooled items. It has no behaviour of its own.
class ItemPool : public Component {
public:
    Template itemTemplate;
};
