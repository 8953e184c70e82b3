/*
 * Fills one extra effect row, either plainly or as a comparison with the worn equipment. The
 * comparison starts from the plain version and then replaces the ink, the marks and the inlay
 * according to the sign of Lead.
 */
#include "screens/hero/equipment/ShowEquipExtraEffect.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/model/GameModel.h"
#include "screens/hero/equipment/CardLayout.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(ShowEquipExtraEffect, Component, appraiseText, effectText, differenceImages, evenGround)

namespace {

constexpr Color kBetter = Color::Rgb(0x118357);
constexpr Color kWorse = Color::Rgb(0xdf3a09);
constexpr Color kEqual = Color::Rgb(0xffe7c6);

// Only its sign counts. Values that agree to three decimals are equal.
float Lead(const ComparedEffect& pair) {
    // Having no such effect counts as worse than any worn value, and an effect that the worn
    // equipment lacks counts as better.
    if (!pair.own) return -1;
    if (!pair.worn) return 1;
    // A difference of 0.0004 becomes 0.4 and rounds to 0, so it is equal; 0.002 becomes 2.
    return std::round((pair.own->addCount - pair.worn->addCount) * 1000);
}

}  // namespace

void ShowEquipExtraEffect::SetData(const EquipEffect& effect) {
    appraiseText->GetNode()->SetActive(true);
    EquipDisplay::ShowGrade(effect, *appraiseText);
    EquipDisplay::SetInk(*appraiseText, appraiseText->color);
    effectText->text = Format("{0} {1}", GameModel::GetEquipEffectTypeStr(effect.equipEffectType),
                              EquipDisplay::ExtraEffectValue(effect));
    EquipDisplay::SetInk(*effectText, kBetter);
    CardLayout::ShowDifference(*differenceImages, 0);
    evenGround->SetActive(false);
}

void ShowEquipExtraEffect::SetData(const ComparedEffect& pair) {
    if (pair.own) {
        // Must run before the lines below, since it also sets the green ink and hides the marks
        // and the inlay.
        SetData(*pair.own);
    } else {
        appraiseText->GetNode()->SetActive(false);
        // Without an own effect the name comes from the worn one, so a pair must have at least one
        // of the two.
        effectText->text = Format("{0} 0", GameModel::GetEquipEffectTypeStr(pair.worn->equipEffectType));
    }
    const float lead = Lead(pair);
    EquipDisplay::SetInk(*effectText, lead > 0 ? kBetter : lead < 0 ? kWorse : kEqual);
    CardLayout::ShowDifference(*differenceImages, lead);
    evenGround->SetActive(lead == 0);
}
