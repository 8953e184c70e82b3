#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/equipment/SuitData.h"
#include "game/data/monsters/MonsterConfig.h"
#include "game/data/saves/RoleUseData.h"
#include "game/data/skills/BaseSkill.h"

// The statistics of one hero or monster. The fields change only in a recompute or through the operations here; the
// functions read the skin, cloak, artifact, advert bonuses and buffs afresh at each call.
//
// Attack and defence fields already include worn equipment. An `_Equip` view is the strengthening bonus alone, a
// `_Perpetual` view holds all that lasts, and an `_All` view adds the buffs and the advert bonus.
class RoleData {
public:
    // --- Identity and experience (RoleData.cpp)

    // Set roleConfig and baseSkills first.
    void Oninit_Role(std::shared_ptr<RoleUseData> saved);
    void Oninit_Monster(const MonsterConfig& config);

    CharacterType characterType() const { return roleConfig ? CharacterType::role : CharacterType::monster; }
    bool IsHero() const { return roleConfig != nullptr; }
    // `none` for a monster.
    RoleType roleType() const { return roleConfig ? roleConfig->roleType : RoleType::none; }
    // Throws for a hero.
    MonsterType monsterType() const { return monsterConfig.value().monsterType; }
    const std::string& name() const;
    int level() const;
    // Of a monster: the experience that it gives.
    int curExp() const;
    DamageType damageType() const;
    DamageType GetCurNormalAtkType() const { return damageType(); }
    const std::vector<int>& GetSkillIndex() const { return baseSkills; }
    // The cast order, as positions in baseSkills. These three are empty for a monster.
    const std::vector<int>& skillSequence() const;
    const std::map<EquipPartType, EquipPtr>& curUseEquips() const;
    const std::map<EquipPartType, int>& curRoleEquips_StrengthenLevel() const;
    int curRoleScore() const;

    // True when the hero gained a level, which heals him unless he is dead.
    bool AddExp(int value, bool isDie);
    bool IsFullLevel() const;

    // --- Recomputing (RoleDataRecompute.cpp). With `isStart` the hit points are filled, else only capped.

    // Suits, then equipment totals, then UpdateRoleData.
    void GetAllUseEquipEffects(bool isStart);
    void UpdateEquip() { GetAllUseEquipEffects(false); }
    void UpdateSuit();
    void UpdateRoleData(bool isStart);
    void UpdateMinStrengthenLevel();
    void SetCurMaxHP();
    void SetCurHP(bool isStart);
    void SetPhysicalAttack();
    void SetSpellAttack();
    void SetCriticalChance();
    void SetHitRate();
    void SetHaste();
    void SetAttackSpeed();
    void SetDodge();
    void SetPhysicalDefense();
    void SetSpellDefense();
    void SetHpRegen();

    // --- Contributions (RoleDataBonuses.cpp). A monster has none of them.

    float adAtkBuff() const;
    float adHPBuff() const;
    int GetArtifactAdd(EquipEffectType type) const;
    float GetCloakAddAtk() const;
    float GetCloakAddHp() const;
    float GetSkinAddition(EquipEffectType type) const;
    float GetEquip_StrengthenLevelEffect(EquipEffectType type) const;
    int GetEquips_StrengthenLevelHP() const;
    std::vector<Suit_Skill> GetSuitSkillEffect(int skillId) const;

    // --- Views (RoleDataViews.cpp)

    float GetBaseLevelHP(int atLevel) const;
    int GetRoleMaxHP() const;
    // The maximum hit points before buffs.
    int GetBaseCurHP() const;
    int curHpRegen() const { return hpRegen; }

    float curPhysicalAttack_Equip() const;
    float curSpellAttack_Equip() const;
    float curPhysicalAttack_Perpetual() const;
    float curSpellAttack_Perpetual() const;
    int curPhysicalAttack_All() const;
    int curSpellAttack_All() const;
    // The `_All` attack of that type.
    int Attack(DamageType type) const;

    float curPhysicalDefense_Equip() const;
    float curSpellDefense_Equip() const;
    float physicalDefense_Perpetual() const;
    float spellDefense_Perpetual() const;
    float curPhysicalDefense_All() const;
    float curSpellDefense_All() const;
    // The `_All` defence against that type.
    float Defense(DamageType type) const;

    float curAttackInterval_All() const { return attackInterval; }
    float curAttackSpeed() const;
    float curCriticalChance_Perpetual() const;
    float curCriticalChance_All() const { return curCriticalChance_Perpetual(); }
    int curHit_Perpetual() const;
    int curHitRate_All() const { return curHit_Perpetual(); }
    int curHaste_Perpetual() const;
    int curHaste_All() const { return curHaste_Perpetual(); }
    float curDodge_Perpetual() const;
    float curDodge_All() const;
    // The hero's chance to hit; it may exceed 1.
    float GetAtkMonsterHit(int monsterLevel) const;
    bool CheckHitRateIsFull() const;
    bool CheckHasteIsFull() const;

    // --- In a fight (RoleDataFight.cpp)

    void AddCurHP(int value);
    // A new shield replaces the old one.
    void AddShield(int value);
    void LevelWin();
    void ItemIsDie();
    void AddBuff(const RoleBuffPtr& buff, int skillLevel);
    // Does nothing for a buff that is not active.
    void LessBuff(const RoleBuffPtr& buff);
    void UpdateBuffDic();
    void UpdateHPBuff();
    bool HadVulnerability() const;
    bool HadWeakness() const;
    bool CanUseSkill() const;
    bool CanUseNormalAtk() const;
    bool CanAddAtkTime() const { return CanUseNormalAtk(); }

    // A hero has the first and the third, a monster the second.
    const RoleConfig* roleConfig = nullptr;
    std::optional<MonsterConfig> monsterConfig;
    // The very record that DataManager saves.
    std::shared_ptr<RoleUseData> roleSaveData;
    // The totals of the worn equipment and its suits.
    std::map<EquipEffectType, float> useEquipEffects;
    std::vector<SuitBase_One> curSuitEffect;
    std::vector<int> baseSkills;
    // The active buffs in order of arrival, and the skill level of each.
    std::vector<int> roleBuffLevels;
    std::vector<RoleBuffPtr> roleBuffs;
    // Their totals. A kind is a key only while it is active.
    std::map<BuffType, float> buffValueDic_Temp;
    // The step of ten levels that every slot's strengthening has reached (-1 for none), and its bonus.
    int minStrengthenIndex = 0;
    float minStrengthenMul = 0;
    int curHP = 0;
    int maxHP = 0;
    int curShield = 0;
    int physicalAttack = 0;
    int spellAttack = 0;
    float attackInterval = 0;
    float curCriticalChance = 0;
    int curHit = 0;
    int curHaste = 0;
    float curDodge = 0;
    float physicalDefense = 0;
    float spellDefense = 0;
    // Hit points a tick.
    int hpRegen = 0;

private:
    // Throw for a monster.
    const RoleConfig& Row() const;
    RoleUseData& Saved() const;

    float EquipTotal(EquipEffectType type) const;
    float BuffTotal(BuffType type) const;
    int BuffedMaxHP(int base) const;
};

using RoleDataPtr = std::shared_ptr<RoleData>;
