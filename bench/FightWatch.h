#pragma once

#include "engine/core/Ref.h"

class BaseRole;

namespace bench {

// Sits before the running game as an idle player does, so that what is measured is a fight in full view.
class FightWatch {
public:
    FightWatch();

    // Call it between frames. Once a second it closes whatever has popped up. Throws std::runtime_error when the party
    // has stopped meeting new monsters.
    void Attend();

private:
    double lastLook;
    double lastNewMonster;
    Ref<BaseRole> monster;
};

}  // namespace bench
