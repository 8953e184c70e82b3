#pragma once

#include "game/data/GameEnums.h"

// One hero's cloak as the save has it. Its levels are bought with watched adverts.
struct Cloak {
    // 0 while he has none.
    int Level() const;
    // Which of his three cloaks the screens show: the one he wears, or else the first.
    int ShownIndex() const;
    // Of the next level; there is none after the last.
    int Price() const;
    bool CanRaise() const;

    RoleType hero{};
};
