/*
 * Shows one gem socket as locked, open or filled by switching on one child of statuParent. Gems
 * take the sockets in their order in gemDatas, while the hero's part decides how many sockets can
 * be used.
 */
#include "screens/hero/equipment/ShowEquipGem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GI.h"
#include "framework/services/SpriteManager.h"
#include "game/model/GameModel.h"
#include "game/model/PlainNumber.h"

REGISTER_COMPONENT(ShowEquipGem, Component, statuParent, gemImage, gemText)

namespace {

std::string ValueText(const EquipEffect& effect) {
    switch (effect.equipEffectType) {
        case EquipEffectType::PhysicalResistance:
        case EquipEffectType::SpellsResistance:
        case EquipEffectType::CriticalStrike:
        // These effects are stored as fractions, so 0.05 is shown as "5%".
        case EquipEffectType::Dodge: return PlainNumber(effect.addCount * 100) + "%";
        default: return PlainNumber(effect.addCount);
    }
}

}  // namespace

void ShowEquipGem::SetData(int socket, RoleType hero, const EquipData& equip) {
    // Tested first, so a locked socket stays locked whatever gemDatas holds. With two usable
    // sockets and one gem, socket 0 is filled, 1 is open and 2 is locked.
    if (socket >= GameModel::Instance().GetRoleEquips_CanUseGems(hero, equip.equipPartType)) {
        ShowStatu(kLocked);
    } else if (socket >= std::ssize(equip.gemDatas)) {
        ShowStatu(kOpen);
    } else {
        const GemData& gem = equip.gemDatas.at(socket);
        gemImage->sprite = GI::SpriteMgr().GetSprite(gem.spriteName);
        gemText->text = ValueText(gem.equipEffect);
        ShowStatu(kFilled);
    }
}

void ShowEquipGem::ShowStatu(int child) {
    // The enum's order must match that of the children.
    for (int i = 0; i < statuParent->ChildCount(); ++i) statuParent->Child(i)->SetActive(i == child);
}
