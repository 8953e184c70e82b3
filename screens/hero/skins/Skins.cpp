/*
 * Puts a skin's bonus into words, and changes the skin that a hero wears.
 */
#include "screens/hero/skins/Skins.h"

#include "game/data/GameEvents.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

using namespace ModelAccess;

std::string Skins::EffectText(const RoleSkin& skin) {
    using enum EquipEffectType;
    const EquipEffectType type = skin.skinAddEffect.equipEffectType;
    // These three are amounts on equipment, but shares on a skin.
    const bool isShare = type == Hp || type == PhysicalAttack || type == SpellAttack;
    // CriticalStrike lends only its number format, a percentage, while the name still comes from
    // the real type. So 0.04 of Hp reads as 4.0%.
    return GameModel::GetEquipEffectTypeStr(type) + " + " +
           GameModel::GetEffectStr(isShare ? CriticalStrike : type, skin.skinAddEffect.addCount, "P1");
}

void Skins::Wear(RoleType hero, int skinIndex) {
    GameModel& model = GameModel::Instance();
    model.roleSaveDataDic().at(hero)->curSkinIndex = skinIndex;
    model.RoleDataUpdate(hero);
    // Both events follow the change to the save, so that their listeners read the new skin.
    Post(SkinEvent{hero, skinIndex});
    Post(GetNewRoleSkinEvent{hero});
}
