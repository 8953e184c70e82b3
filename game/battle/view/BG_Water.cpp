#include "game/battle/view/BG_Water.h"

#include "engine/scene/Registration.h"
#include "game/battle/view/MoveBgItem.h"

REGISTER_COMPONENT(BG_Water, Component, bgItemSprite)

namespace {

constexpr float kSecondsPerTile = 20;

}  // namespace

void BG_Water::OnCreate() {
    for (const auto& tile : GetNode()->FindAllInChildren<MoveBgItem>()) {
        tile->SetImage(bgItemSprite, kSecondsPerTile);
        tile->MoveToLeft_Loop();
    }
}
