#pragma once

#include "engine/scene/Component.h"

// Two marks that a template may put on a node. Neither has any behaviour: BaseRole decides what a monster does.
class MonsterAI : public Component {
public:
    enum class MonsterStatus { none, wolk, idle, toAtk };
};

class NewBehaviourScript : public Component {};
