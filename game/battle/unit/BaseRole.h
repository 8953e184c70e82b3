#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/model/FightEnums.h"
#include "game/model/RoleData.h"

class CanvasGroup;
class Image;
class RoleBuffCtrl;
class RoleDamageInterval;
class RoleEffect;
class RoleSkeletonCtrl;
class RoleSkillTime;
class RoleUseSkillCtrl;
class UpdateRoleUI;

// A hero or a monster on a fight view (Prefabs/Unit/Unit), standing on its node's origin. It fills its attack timer and
// then casts a ready skill or attacks; the model chooses the targets, and the unit takes whatever is aimed at it.
class BaseRole : public BaseComponent {
public:
    // Those effects of one skill that are aimed at one unit, in the skill's order.
    using Effects = std::vector<const Skill_Base*>;
    using SuitSkills = std::vector<Suit_Skill>;

    // --- Set-up and acting (BaseRole.cpp)

    // A hero starts with full hit points.
    void SetRoleData(RoleDataPtr hero);
    void SetMonsterData(RoleDataPtr monster);
    void UpdateSkin();
    void UpdateEquip();
    // Shows the bar of the unit's kind, and refreshes it.
    void UpdateHp(const RoleData& data);
    void UpdateHp() { UpdateHp(*roleData); }
    void SetLoopSkeleton(SkeletonStatu statu);
    // Gives the animation's length in seconds.
    float SetOnceSkeleton(SkeletonStatu statu);

    void SetStartFight();
    // Stops the unit until the next start, at which it acts at once. Buffs and cooldowns carry over.
    void ResetTime();
    bool GetIsActivate() const { return isActivate; }
    // Starts a ready skill, or else a normal attack.
    void IsTimeToAtk();

    CharacterStatu showCharacterStatu() const { return characterStatu; }
    void showCharacterStatu(CharacterStatu value) { characterStatu = value; }
    bool IsDead() const { return characterStatu == CharacterStatu::die; }
    bool IsHero() const { return roleData->IsHero(); }
    bool IsBigBoss() const { return !IsHero() && roleData->monsterType() == MonsterType::bigBoss; }

    // --- Being hit and helped (BaseRoleHits.cpp)

    // The rolls: this hero hits, this hero dodges, and a blow counts double.
    bool IsHit(const Ref<BaseRole>& target) const;
    bool IsMiss() const;
    static bool IsCriticalChance(const Ref<BaseRole>& attacker, const Ref<BaseRole>& target);

    // One roll decides on all of the effects.
    void BeSkill(const Ref<BaseRole>& caster, const Effects& effects, int skillLevel, const SuitSkills& suitSkills,
                 int skillId);
    void InSkill(const Ref<BaseRole>& caster, const Skill_Base& effect, int skillLevel, const SuitSkills& suitSkills);
    // One blow of a skill, at once or delayed, by the caster's attack of this moment.
    void BeSkillDamage(const Ref<BaseRole>& caster, const ImmediatelySkillDamage& damage, int skillLevel,
                       const SuitSkills& suitSkills);
    void BeNomarlAkt(const Ref<BaseRole>& attacker, DamageType damageType, float attack);
    // `value` is the damage before defence, already doubled when it is critical.
    void BeAttacked(const Ref<BaseRole>& attacker, DamageType damageType, bool isCritical, float value);
    void BeTreat(const Ref<BaseRole>& healer, float amount);
    // The new shield replaces the old one.
    void BeShield(const Ref<BaseRole>& giver, float amount);
    void CheckShield();

    void AddRoleBuff(const RoleBuffPtr& buff, int skillLevel);
    // Breaks off an action that the buff forbids.
    void CheckStateBuff(const RoleBuff& buff);
    void RemoveBuff(const RoleBuffPtr& buff);

    // --- Death, revival and growth (BaseRoleLife.cpp)

    void ItemIsDie();
    void ShowRoleDieTween(Handler<> callBack);
    // Stands the unit up again. Its hit points have come back before this.
    void ItemResurgence();
    void StartHPRegenTimer();
    // True when the hero gained a level.
    bool AddExp(int value);
    void WinLevelAddHp();
    void DestroyRole();

    // The bars of a hero, an ordinary monster, a small boss and a big boss.
    std::vector<Ref<UpdateRoleUI>> updateRoleUIs;
    // The attack timer, the cooldowns and the buffs. They go wherever the shown bar is.
    Ref<Node> gauges;
    RoleDataPtr roleData;
    // An action is due when this reaches the attack interval.
    float noramlAtkTimer = 0;
    Ref<Image> normalAtkImageValue;
    Ref<RoleSkillTime> skillTime;
    Ref<RoleBuffCtrl> buffCtrl;
    Ref<RoleDamageInterval> roleDamageInterval;
    Ref<RoleSkeletonCtrl> roleSkeletonCtrl;
    Ref<RoleUseSkillCtrl> roleUseSkill;
    // The marker on the ground.
    Ref<Node> roleDi;
    // What is drawn to fit a hero, and how much larger a monster wears it.
    std::vector<Ref<Node>> heroSizedLooks;
    float monsterLookScale = 1;
    Template dieSkeletonTemplate;
    Ref<CanvasGroup> roleSkeletonGroup;
    // The buff icons stand apart from the figure, which a buff may enlarge, but fade with it.
    Ref<CanvasGroup> buffIconGroup;
    CharacterStatu characterStatu = CharacterStatu::normal;
    Ref<RoleEffect> roleEffect;
    // Seconds between two ticks of regeneration.
    float hpRegen = 5;
    // Heroes of other types stand idle.
    std::vector<RoleType> testActiveList;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    void Bind();
    void SetAttackTimer(float value);
    void StartSkill(int skillId);
    void StartNormalAttack();
    void EndAction();
    void StandIdle();

    bool Evades(const Ref<BaseRole>& attacker);
    void Suffer(const Ref<BaseRole>& attacker, DamageType damageType, float value);
    void LoseShieldAndHp(int damage, bool isCritical);
    void ShowNumber(DamageTextType type, int value);

    void ShowRevival();
    void StopLiving();
    void KillFade();
    // The figure and its buff icons, at once or over time.
    void SetLivingAlpha(float alpha);
    Sequence FadeLiving(float alpha, float seconds);
    void PlaySound(const char* name) const;

    bool isActivate = false;
    // The landing of a revival.
    TimerHandle waitSkeletonTimer1;
    TimerHandle hpRegenTimer;
    TimerHandle dieTimer;
    // The fade of a hero's death or of a revival.
    Sequence dieSequence;
    bool isFadingIn = false;
};
