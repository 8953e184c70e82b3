/*
 * Works out a hero's cloak level, its picture and its price from the player's save at every call,
 * so a purchase shows at once.
 */
#include "screens/hero/skins/Cloak.h"

#include <algorithm>

#include "game/data/StaticData.h"
#include "game/model/ModelAccess.h"

using namespace ModelAccess;

int Cloak::Level() const {
    return std::clamp(Player().roleCloaks.at(ToIndex(hero)), 0, StaticData::roleMaxCloakCount);
}

int Cloak::ShownIndex() const {
    // Levels 0 and 1 both give index 0, and level 3 gives 2.
    return std::max(Level() - 1, 0);
}

int Cloak::Price() const {
    return StaticData::roleCloakNeedAdCount.at(Level());
}

bool Cloak::CanRaise() const {
    // The level is tested first, since the last level has no next price to look up.
    return Level() < StaticData::roleMaxCloakCount && Player().curADCount >= Price();
}
