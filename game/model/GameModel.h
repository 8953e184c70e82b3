#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "game/model/FightLogData.h"
#include "game/model/ScreenInterfaces.h"

class BaseRole;
class BossFightCtrl;
class FightCtrl;
class FightSkillAnimationItem;
class GameTimeCtrl;
class OneFightCtrl;
class UIPanelComponent;
struct BaseSkill;
struct MonsterConfig;
struct RoleBuff;
struct RoleUseData;
enum class SkillTargetType;

// The state of the battle, and every rule that changes the player's saved state. It changes DataManager's records in
// place and posts the matching event; it writes no file. Screens and fight views register themselves here, and one that
// is not there is simply not told.
class GameModel {
public:
    using Units = std::vector<Ref<BaseRole>>;
    using Items = std::vector<BagItemData>;
    using ItemsByType = OrderedMap<ItemType, Items>;
    // By hero: damage dealt, and healing done.
    using RoleDamages = std::map<RoleType, std::pair<int, int>>;

    static GameModel& Instance() { return InitStatics(); }
    // Makes the instance on the first call.
    static GameModel& InitStatics();

    // --- State and queries (GameModel.cpp)

    // Builds the heroes' statistics, once the player's data is settled.
    void Oninit() { OninitAllRoleData(); }
    void OninitAllRoleData();
    void AddSkill(RoleData& hero, RoleType roleType);
    // Empty for `none`.
    static std::vector<int> GetRoleTypeSkills(RoleType roleType);
    void SetSkillLevel(RoleType roleType, const std::vector<int>& skillIds);
    const BaseSkill& GetRoleBaseSkill(CharacterType characterType, RoleType roleType, int skillId, int& level) const;

    // Each of these four has a form that reads and one that writes; all but the last post their event when written.
    GameStatu showGameStatu() const { return gameStatu; }
    void showGameStatu(GameStatu value);
    bool audioEffectIsOpen() const;
    void audioEffectIsOpen(bool value);
    bool audioBgmIsOpen() const;
    void audioBgmIsOpen(bool value);
    bool visratorIsOpen() const;
    void visratorIsOpen(bool value);

    // The saved collections themselves. roleTypes1 is the back row and roleTypes2 the front row.
    std::vector<RoleType>& roleTypes1() const;
    std::vector<RoleType>& roleTypes2() const;
    std::vector<EquipPtr>& playerBagEquips() const;
    std::vector<EquipPtr>& artifactEquips() const;
    std::vector<GemData>& playerGems() const;
    std::map<RoleType, std::shared_ptr<RoleUseData>>& roleSaveDataDic() const;

    bool CanBayBagCount() const;
    int GetMaxBagCount() const;
    bool CheckPlayerBagIsNotFull() const;
    // The party's score.
    int GetAllRole() const;
    int roleScore() const { return GetAllRole(); }
    int GetHadRoleCount() const;
    bool HadFirstHelp() const;
    static int GetFreeLevelCount(int /*monsterLevel*/) { return 1; }
    static int GetLevelTickets(int monsterLevel);

    // --- Heroes and their equipment (GameModelHeroes.cpp)

    const std::shared_ptr<RoleData>& GetRoleData(RoleType roleType) const { return roleDataDic.at(roleType); }
    // Puts a newly unlocked hero into the formation, at his starting level.
    void AddRoleType(RoleType roleType);
    bool CheckRoleIsUnlock(RoleType roleType) const;
    int GetMaxRoleLevel() const;
    bool CheckMaxLevel() const;
    bool RoleHadNewSkin(RoleType roleType) const;
    std::vector<int> GetCurRoleSkillIndexs() const;

    // Onto the hero whom the hero page shows.
    void UseTheEquipmentInBag(int bagIndex);
    void DisboardEquip(RoleType roleType, EquipPartType part);
    // After worn equipment changed in place.
    void UpdateRoleEquip(RoleType roleType);
    // After a change of strengthening or cloak.
    void RoleDataUpdate(RoleType roleType);
    // Refreshes the hero page and posts RoleScoreEvent.
    void UpdateRoleData();
    // CanUseEquip asks only whether it suits the hero, and CanEquipLevel only whether he is owned and of its level.
    bool CanEquip(const EquipData& equip, RoleType roleType) const;
    bool CanUseEquip(const EquipData& equip, RoleType roleType) const;
    bool CanEquipLevel(const EquipData& equip, RoleType roleType) const;
    static DamageType GetEquipDamageType(EquipType equipType);
    int GetRoleEquips_CanUseGems(RoleType roleType, EquipPartType part) const;
    // Takes the weakest legendary and mythic equipment out of the bag.
    std::vector<EquipPtr> GetArtifactEquip(int needCount);
    // Below 0 when `a` is the better.
    static int CompareTwoEquip(const EquipData& a, const EquipData& b);
    bool CheckNewEquip() const;
    void CheckStrengthen(bool isShow);
    void CheckCancelDecompostion();
    void CheckCancelArtifact();

    // --- Grants (GameModelGrants.cpp). Amounts are signed, and whoever spends checks the balance first.

    void AddCoin(int value);
    void AddDiamond(int value);
    void AddIntensify(int value);
    void AddTickets(int value);
    void AddSkillDebris(int skillIndex, int value);
    // To every fielded hero.
    void AddExp(int value);
    void AddPlayerItem(const BagItemData& itemDrop);
    void AddPlayerItem(const Items& items);
    bool NeedBreakdowneEquip(const EquipData& equip) const;
    // Flies coins from a world position to the counter while the fight is on screen. The callback runs exactly once: on
    // their arrival, at once when none fly, or at quit.
    void GetMonstetCoin(Vec2 pos, Action callBack);

    // --- Reward lists and draws (GameModelRewards.cpp). None of these grants anything.

    static BagItemData CopyBagItemData(const BagItemData& item);
    void AddRewardToList(const BagItemData& item);
    Items GetFightLevelReward() const;
    void ClearOnHookGameReward() { onHookLevelRewards.clear(); }
    // `count` shards, of at most `maxKinds` of these skills.
    static Items GetNewSkillDebrisDatas(int count, int maxKinds, const std::vector<int>& skillIds);
    // What fighting on a map for that long pays.
    Items GetQuickBattleReward(int bigLevel, float seconds, int& recycledCount) const;
    static void GetMonsterLevelReward(int bigLevel, float share, ItemsByType& rewards);

    // --- A fight's start and end (GameModelFight.cpp)

    // The model keeps copies of the lists: call it again after changing them.
    void InitRoles(Units backRow, Units frontRow);
    void InitMonsters(Units monsters) { monsterList = std::move(monsters); }
    // The length of the first one-shot animation started, or -1.
    float SetRoleSkeleton(SkeletonStatu statu);
    float SetMonsterSkeleton(SkeletonStatu statu);
    void SetMonsterSkeleton() {}
    void StartFight();
    void ResetAllTime();
    // A unit's death animation has ended.
    void ItemDie(const Ref<BaseRole>& unit);
    void LevelIsOveFail();
    void LevelIsWin();
    void LevelQuit();
    void SetOnHook();
    bool IsBossFight() const;
    // Null, with an error in the log, outside the table.
    static const MonsterConfig* GenMonsterData(int bigLevel, int smallLevel);

    // --- Drops (GameModelDrops.cpp)

    void MonsterIsDie(const Ref<BaseRole>& monster);
    void GetMonsterDrop_Normal(const Ref<BaseRole>& monster);
    void GetMonsterDrop_BossGame(const Ref<BaseRole>& monster);
    bool CheckCoinBuff() const;

    // --- Resolving actions (GameModelBattle.cpp, GameModelTargets.cpp). `done` hears whether anyone was reached.

    void RoleUseSkill(const Ref<BaseRole>& caster, int skillId, const std::function<void(bool)>& done);
    // Every effect goes to `row`, unless that is `none`.
    void MonsterUseSkill(const Ref<BaseRole>& caster, int skillId, SkillTargetType row,
                         const std::function<void(bool)>& done);
    void ItemAtk(const Ref<BaseRole>& attacker, const Action& done = {});
    void RoleBuffUpdate_Add(const Ref<BaseRole>& unit, const std::shared_ptr<RoleBuff>& buff, int skillLevel);
    void RoleBuffUpdate_Less(const Ref<BaseRole>& unit, const std::shared_ptr<RoleBuff>& buff);
    void InitRoleDamageDic();
    void AddRoleDamageValue(RoleType roleType, int value);
    void AddRoleTreatValue(RoleType roleType, int value);
    const RoleDamages& GetRoleDamageDic() const { return roleDamageDic; }
    // For developers: a blow of nine tenths of the unit's hit points.
    void TestMonsterDamage();
    void TestRoleDamage(RoleType roleType);

    Units GetSkillTargetList(const Ref<BaseRole>& caster, SkillTargetType type) const;
    SkillTargetType GetMonsterSkillTarget(const Ref<BaseRole>& unit, int skillIndex) const;
    bool HadDieRole() const;

    // --- The view of the current mode (GameModelViews.cpp)

    // The bottom bar's page of the current fight, for its sounds; without a bar, the number of "every page".
    int FightPage() const;
    void IsTimeToShowFightText(const Ref<BaseRole>& unit, DamageTextType type, float value);
    void ShowLogText(MyLogType type, const FightLogData& data);
    // Starts a skill's effect animation. Null without a view.
    Ref<FightSkillAnimationItem> RoleUseSkill(RoleType roleType, int skillIndex, SkillTargetType targetType);
    void KillAllSkillTween();

    // --- Time and sign-in (GameModelTime.cpp)

    // Gives the offline seconds.
    int SetStartTime(DateTime serverTime);
    std::string GetDataTimeToDay() const;
    bool CheckCanSign() const;
    BagItemData GetSignReward(int index) const;

    // --- Texts and colours (GameModelTexts.cpp)

    static std::string GetTime_Hour(int seconds);
    static std::string GetTime_Minute(int seconds);
    static std::string GetEquipEffectTypeStr(EquipEffectType type);
    // The format ("P1") applies only to the statistics that are fractions.
    static std::string GetEffectStr(EquipEffectType type, float value, std::string_view format);
    static std::string ShowEquipLevel(const EquipData& equip);
    static Color GetEquipRarityColor(EquipRarity rarity);
    static Color GetEffectRarity(EffectRarity rarity);

    // --- Toasts (GameModelAlerts.cpp)

    void ShowAlert(const std::string& text);
    void ShowAlert(const std::vector<std::string>& texts);
    Ref<Node> GetAlertTemplate();
    void RecyMyAlert(const Ref<Node>& alert);

    // --- Records for the server (GameModelUploads.cpp)

    void SendPlayerData() const;
    void UploadData(std::string contentType, std::string content) const;
    void NormalUpload(std::string contentType) const;
    void FirstUploadData() const;
    void Upload_loadingend() const;
    void Upload_offline() const;
    void ADUpload(std::string uploadType, int hadSuccAD) const;

    // The back row and the front row. The fight views own the units.
    Units firstRoleList;
    Units secondRoleList;
    // All five heroes, owned or not; empty until Oninit.
    std::map<RoleType, std::shared_ptr<RoleData>> roleDataDic;
    OrderedMap<RoleType, Ref<BaseRole>> roleItemDic;
    Units monsterList;
    GameStatu gameStatu = GameStatu::challengeGame;
    // From a fight's decision until the next start. Nobody is a target meanwhile.
    bool fightOver = false;

    Ref<OneFightCtrl> mainFight;
    Ref<BossFightCtrl> bossFightCtrl;
    Ref<GameTimeCtrl> useTimeCtrl;
    Ref<IRoleBag> roleBag;
    Ref<IBottomUICtrl> bottomUICtrl;
    Ref<INoviceGuideCtrl> noviceGuideCtrl;
    Ref<IGenCoinPool> genCoinPool;
    // The server's copy of the player's data has arrived. Until then nothing is saved or sent back.
    bool isLoadingOver = false;
    Ref<UIPanelComponent> gameFailPanel;
    // Where flying rewards land.
    Ref<Node> coinTargetImage;
    Ref<Node> diamondTargetImage;
    Ref<Node> bagItemTargetImage;

    // What the running challenge or boss fight has dropped, and what a map's big boss has in farming.
    ItemsByType challengeLevelRewards;
    ItemsByType onHookLevelRewards;
    RoleDamages roleDamageDic;

    // By EquipRarity, EffectRarity, GemType and EquipPartType.
    static constexpr std::array equipRarityColors{"#eeeeee", "#3BE581", "#26d7ff", "#d48cff", "#ffbc01", "#fd5723"};
    static constexpr std::array equipEffectRarityColors{"#ffe7c6", "#0a6aba", "#881bba", "#ff8329"};
    static constexpr std::array gemTypeColors{"#ef6c00", "#3b50ce", "#6a1b9a", "#0a8f08", "#424242", "#c41411"};
    static constexpr std::array equipPareBaseSpriteNames{"frame_empty_head",   "frame_empty_chest", "frame_empty_hand",
                                                         "frame_empty_torque", "frame_empty_ring",  "frame_empty_shoes",
                                                         "frame_empty_weapon", "frame_empty_deputy"};

    const std::string deviceModelString;
    const std::string platformString;
    const std::string countryString;
    // Idle toasts, and those on screen.
    std::deque<Ref<Node>> myAlertQueue;
    std::vector<Ref<Node>> showAlertList;

private:
    GameModel();
    GameModel(const GameModel&) = delete;

    // The back row, then the front row.
    Units Heroes() const;
    // Null while the current mode's view is not there.
    Ref<FightCtrl> CurrentView() const;
    void RefreshHeroPage() const;
};
