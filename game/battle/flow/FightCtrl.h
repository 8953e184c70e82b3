#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/data/GameEnums.h"

class BaseRole;
class Button;
class FightSkillTween;
class GameMap;
class LevelTitle;
class LogCtrl;
class MoveBg;
class RoleData;
class SceneStartTween;
class SelectLevelCtrl;
class ShowDamageText;
class Skeleton;
class UIPanelComponent;
struct MonsterConfig;

// One fight view: it puts the party and the monster into their slots, plays the banners, and reports boss fights to the
// server. What is fought, and what follows, is up to the flow that it adds to itself: OneFightCtrl in the main view,
// BossFightCtrl in the boss view.
class FightCtrl : public BaseComponent {
public:
    using Units = std::vector<Ref<BaseRole>>;

    // The slot groups, by their place under itemParent.
    static constexpr int kBackRow = 0;
    static constexpr int kFrontRow = 1;
    static constexpr int kMonsters = 2;

    Ref<Node> GenRoleItem(int lineIndex);
    // Fields a fresh party in the saved formation.
    void InitBaseRole();
    void UpdateRolePos(const Units& backRow, const Units& frontRow);
    void UpdateMonsterPos(const Units& monsters);
    // A newly unlocked hero joins the running fight.
    void UpdateRoleCount();
    // These two take effect with the next monster.
    void UpdateRolePosition() { isChangeOfPosition = true; }
    void UpdateRoleSkin() { isChangeOfSkin = true; }

    // The monster of a stage of the main line, with the strip and the counter to match.
    void GenLevelMonsters(int bigLevel, int smallLevel);
    void GenLevelMonsters(const MonsterConfig& config);

    // Plays the win or defeat banner and then calls back; at once, unless the fight page is shown.
    void SetLevelWinStatuSkeleton(bool isWin, Handler<> callBack);
    // Plays the boss intro, without holding the fight back.
    void SetBossFightStart();

    // The records of a map's boss and of the boss challenge.
    void Upload_fight1(bool isPass) const;
    void Upload_fight2(bool isPass) const;

    void KillAllSkillTween();
    // The view itself has nothing to do at the end of a fight.
    void LevelIsWin() {}
    void LevelIsOveFail() {}

    bool isMain = false;
    Template roleTemplate;
    // Each child of a slot group is a slot, and a unit hangs on the slot's first child.
    Ref<Node> itemParent;
    Ref<MoveBg> moveBg;
    Ref<GameMap> gameMap;
    Ref<ShowDamageText> showDamageText;
    Ref<LogCtrl> logCtrl;
    Ref<Skeleton> winSkeletonGraphic;
    Ref<Skeleton> bossSkeletonGraphic;
    Ref<FightSkillTween> fightSkillTween;
    // Only the main view has these three.
    Ref<LevelTitle> levelTitle;
    Ref<SelectLevelCtrl> selectLevelCtrl;
    Ref<SceneStartTween> sceneStartTween;
    // Only the boss view has it.
    Ref<Button> returnBtn;

    // The stage whose monster is farmed after a lost boss fight.
    int failMonsterIndex = 0;
    bool isBossFight = false;
    // Seconds since the boss appeared.
    float fightTime = 0;
    Units firstRoles;
    Units secondRoles;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    Units FieldRow(int lineIndex, const std::vector<RoleType>& formation, const Units& fielded);
    void FieldFormation(const Units& fielded);
    Units Party() const;
    void FillSlots(int lineIndex, const Units& units);
    void FieldMonster(const std::shared_ptr<RoleData>& data);
    void ApplyPartyChanges();
    void Upload(std::string_view contentType, bool isPass, const std::string& seconds) const;

    // Blocks input while the banner plays.
    Ref<UIPanelComponent> maskPanel;
    TimerHandle winSkeletonTimer;
    TimerHandle bossSkeletonTimer;
    bool isChangeOfPosition = false;
    bool isChangeOfSkin = false;
};
