#include "game/battle/view/BG_Water.h"

#include "engine/scene/Registration.h"
#include "game/battle/view/MoveBgItem.h"

REGISTER_COMPONENT(BG_Water, Component, bgItemSprite)

namespace {

constexpr float kSecondsPerTile = 20;
// A pixel of a window 540 wide, the size at which the game is measured and its screenshots are taken, and less than
// one in a narrower window. The game is not told the window's size, so the step is one for all.
constexpr float kShownStep = 2;

}  // namespace

void BG_Water::OnCreate() {
    for (const auto& tile : GetNode()->FindAllInChildren<MoveBgItem>()) {
        tile->SetShownStep(kShownStep);
        tile->SetImage(bgItemSprite, kSecondsPerTile);
        tile->MoveToLeft_Loop();
    }
}
