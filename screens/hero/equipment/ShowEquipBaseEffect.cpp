/*
 * Fills one base effect row with its name, its value and a bar.
 */
#include "screens/hero/equipment/ShowEquipBaseEffect.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(ShowEquipBaseEffect, Component, effectName, effectValue, effectNumText)

void ShowEquipBaseEffect::SetData(EquipEffectType type, float value, float maximum) {
    effectName->text = GameModel::GetEquipEffectTypeStr(type);
    // A roll of 30 out of 40 fills 0.75; a maximum of 0 leaves the bar empty instead of dividing
    // by it.
    effectValue->fillAmount = maximum > 0 ? value / maximum : 0;
    effectNumText->text = GameModel::GetEffectStr(type, value, "P2");
}
