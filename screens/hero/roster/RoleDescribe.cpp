/*
 * Writes a hero's figures into the labels of the sheet, in three groups: experience, attack and
 * survival. Nothing here listens for changes, so UpdateUI has to be called again whenever the
 * figures or the selected hero change. The values come ready from RoleData, and this code only
 * formats them and switches rows and bonus marks.
 */
#include "screens/hero/roster/RoleDescribe.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PlainNumber.h"
#include "game/model/RoleData.h"

using namespace ModelAccess;

REGISTER_COMPONENT(RoleDescribe, Component, roleTypeIcon, roleTypeSprites, roleTypeIcon2, roleNameText, roleText,
                   levelText, expText, expImage, hpText, upHpImage, physicalText, upPhysicalImage, spellText,
                   upSpellImage, attackSpeedText, criticalChanceText, hitRateText, hasteText, dodgeText,
                   physicalDefenseText, spellDefenseText, hpRegenText)

namespace {

std::string Percentage(EquipEffectType type, float value) {
    return GameModel::GetEffectStr(type, value, "P2");
}

}  // namespace

void RoleDescribe::UpdateUI(RoleType roleType) {
    // The two pictures need no hero data, so they are set before the check below. For a hero
    // without data they change while the texts keep their former content.
    roleTypeIcon->sprite = roleTypeSprites.at(ToIndex(roleType));
    roleTypeIcon2->SetShowRoleSkeletonAndSkin(roleType);

    const GameModel& model = GameModel::Instance();
    if (!model.roleDataDic.contains(roleType)) return;
    const RoleData& hero = *model.GetRoleData(roleType);
    roleNameText->text = hero.name();
    roleText->text = EnumName(roleType);
    ShowExperience(hero);
    ShowAttack(hero);
    ShowSurvival(hero);
}

void RoleDescribe::ShowExperience(const RoleData& hero) {
    levelText->text = Format("Lv.{0}", hero.level());
    // Returns before the table is read, since a full level has no next one to show progress
    // towards.
    if (hero.IsFullLevel()) {
        expText->text = "Max";
        expImage->fillAmount = 1;
        return;
    }
    // Levels count from 1 and the table from 0, so level 1 reads entry 0.
    const int needed = hero.roleConfig->exps.at(hero.level() - 1);
    expText->text = Format("{0}/{1}", hero.curExp(), needed);
    // The casts keep the fraction: 30 of 120 fills 0.25 of the bar, where whole numbers would give
    // 0.
    expImage->fillAmount = static_cast<float>(hero.curExp()) / static_cast<float>(needed);
}

void RoleDescribe::ShowAttack(const RoleData& hero) {
    const bool physical = hero.GetCurNormalAtkType() == DamageType::physical;
    physicalText->text = Format("{0}", hero.curPhysicalAttack_All());
    // The parent is switched and not the label, so that the whole row goes. Both texts are filled,
    // but only the row of the hero's normal attack type is seen.
    physicalText->GetNode()->Parent()->SetActive(physical);
    upPhysicalImage->SetActive(AdBonusRuns(GameTimeType::atk));
    spellText->text = Format("{0}", hero.curSpellAttack_All());
    spellText->GetNode()->Parent()->SetActive(!physical);
    upSpellImage->SetActive(AdBonusRuns(GameTimeType::atk));

    attackSpeedText->text = PlainNumber(hero.attackInterval) + "/s";
    criticalChanceText->text = Percentage(EquipEffectType::CriticalStrike, hero.curCriticalChance_All());
    hitRateText->text = hero.CheckHitRateIsFull() ? maxText : Format("{0}", hero.curHitRate_All());
    hasteText->text = hero.CheckHasteIsFull() ? maxText : Format("{0}", hero.curHaste_All());
}

void RoleDescribe::ShowSurvival(const RoleData& hero) {
    hpText->text = Format("{0}", hero.maxHP);
    upHpImage->SetActive(AdBonusRuns(GameTimeType::hp));
    dodgeText->text = Percentage(EquipEffectType::Dodge, hero.curDodge_All());
    physicalDefenseText->text = Percentage(EquipEffectType::PhysicalResistance, hero.curPhysicalDefense_All());
    spellDefenseText->text = Percentage(EquipEffectType::SpellsResistance, hero.curSpellDefense_All());
    hpRegenText->text = Format("{0}/5s", hero.hpRegen);
}
