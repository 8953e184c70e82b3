/*
 * Copies a unit's numbers into its bar as texts and fill shares. Nothing here listens for changes,
 * so UpdateHp has to be called after each one.
 */
#include "game/battle/view/UpdateRoleUI.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(UpdateRoleUI, Component, hpImage, noFullshieldImage, fullShieldImage, hpText, nameText, levelText)

void UpdateRoleUI::UpdateHp(const RoleData& roleData) {
    const auto hp = static_cast<float>(roleData.curHP);
    const auto full = static_cast<float>(roleData.maxHP);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const auto share = [full](float amount) { return full > 0 ? std::clamp(amount / full, 0.0f, 1.0f) : 0.0f; };
    hpText->text = std::to_string(roleData.curHP);
    hpImage->fillAmount = share(hp);

    const std::string level = "Lv." + std::to_string(roleData.level());
    if (roleData.characterType() == CharacterType::monster && roleData.monsterType() != MonsterType::normal) {
        levelText->text.clear();
        nameText->text = level + " " + roleData.name();
        return;
    }
    levelText->text = level;
    nameText->text = roleData.name();
    if (!noFullshieldImage) return;
    // With 80 of 100 hit points and a shield of 50 the sum is 130: noFullshieldImage is full and
    // fullShieldImage shows 0.3.
    const float shielded = hp + static_cast<float>(roleData.curShield);
    noFullshieldImage->fillAmount = share(shielded);
    fullShieldImage->fillAmount = share(shielded - full);
}
