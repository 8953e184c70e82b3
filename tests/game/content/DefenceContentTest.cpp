/*
 * Puts each hero in the strongest defence set-up the tables allow and checks that the resulting
 * defence stays strictly between 0 and 1. Sturdiest picks the best piece for each slot,
 * GiveEveryBuff adds the party's buffs, and the test tries every skin on top. All of it is written
 * into the model's own hero and save records, so the hero's effects must be gathered again before
 * Defense is read.
 */
#include "engine/core/EnumNames.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/battle/Arena.h"

namespace {

using DefenceContent = test::Arena;

constexpr int kBestRoll = 149;
constexpr int kMostBaseEffects = 5;

// The piece with the most of that defence, as a mythic with the best rolls.
EquipPtr Sturdiest(EquipPartType part, EquipEffectType defence) {
    const EquipCtrl& tables = EquipCtrl::Instance();
    EquipPtr best;
    float most = -1;
    for (const auto& [key, config] : tables.allEquips_Name) {
        if (config.equipPartType != part) continue;
        // The round brackets matter: they make five entries of 149, while braces would make a list
        // of the two numbers 5 and 149.
        EquipSaveData rolls{key, EquipRarity::mythic, std::vector(kMostBaseEffects, kBestRoll)};
        // An extra effect is asked for only if the piece's own table row lists it, so the test
        // does not invent gear.
        if (std::ranges::count(config.extraEquipEffects, defence, &EquipEffect::equipEffectType) > 0) {
            rolls.et = {defence};
            rolls.efr = {EffectRarity::S};
        }
        const EquipPtr piece = tables.SaveEquipDataToEquipData(rolls);
        float total = 0;
        for (const auto* effects : {&piece->baseEquipEffects, &piece->extraEquipEffects}) {
            for (const EquipEffect& effect : *effects) total += effect.equipEffectType == defence ? effect.addCount : 0;
        }
        // Starting from -1 lets a piece with a total of 0 win, so the result is null only if no
        // piece fits the part. On a tie the first one stays.
        if (total <= most) continue;
        most = total;
        best = piece;
    }
    return best;
}

// Those that the party's skills can give this hero, at the highest level.
void GiveEveryBuff(RoleData& hero) {
    for (const RoleType caster : kRoleTypes) {
        for (const int id : StaticData::SkillsOf(caster)) {
            for (const Skill_Base& effect : SkillCtrl::Instance().GetTargetSkill(id).skills) {
                const auto* buff = std::get_if<Skill_Buff>(&effect.skill);
                // A buff on oneself counts only if this hero is the caster. The other friendly
                // targets are taken to be the enum values after friendly_Me, so the order of that
                // enum matters here.
                const bool reaches = effect.skillTargetType == SkillTargetType::friendly_Me
                                         ? caster == hero.roleType()
                                         : effect.skillTargetType > SkillTargetType::friendly_Me;
                if (!buff || !reaches) continue;
                for (const RoleBuffPtr& part : buff->roleBuffs) hero.AddBuff(part, StaticData::skill_3);
            }
        }
    }
}

// At 1 a hero could not be hurt at all.
TEST_F(DefenceContent, TheBestGearSkinAndBuffsStayBelowOne) {
    for (const auto& [type, hero] : model.roleDataDic) {
        RoleUseData& saved = *model.roleSaveDataDic().at(type);
        GiveEveryBuff(*hero);
        for (const auto& [damage, defence] : {std::pair{DamageType::physical, EquipEffectType::PhysicalResistance},
                                              {DamageType::spell, EquipEffectType::SpellsResistance}}) {
            for (const EquipPartType part : kEquipParts) {
                saved.curRoleEquips_Base[part] = Sturdiest(part, defence);
                saved.curRoleEquips_StrengthenLevel[part] = StaticData::equipMaxStrengthenLevel;
            }
            // The loop counts in the save's own field, so each pass runs with that skin selected.
            for (saved.curSkinIndex = 0; saved.curSkinIndex < std::ssize(saved.roleSkins); ++saved.curSkinIndex) {
                hero->GetAllUseEquipEffects(false);
                EXPECT_THAT(hero->Defense(damage), testing::AllOf(testing::Gt(0), testing::Lt(1))) << EnumName(type);
            }
            // The loop leaves the index one past the last skin, so it is put back to a valid one
            // before the next damage type or hero.
            saved.curSkinIndex = 0;
        }
    }
}

}  // namespace
