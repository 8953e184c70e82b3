#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/data/equipment/SuitData.h"
#include "game/data/rewards/BagItemData.h"

class RoleData;
struct MonsterConfig;

// The equipment tables, read on first use, and all that follows from them: making and rebuilding equipment, scores,
// prices, refunds and artifact values. A key is an equipment's spriteName and a tier its equipStrengthLevel. A lookup
// by position throws outside its table.
class EquipCtrl {
public:
    // How many extra effects a rarity rolls.
    struct EquipRarityExtraEffect {
        EquipRarity equipRarity{};
        // Running sums of the chances of 0, 1, 2... effects.
        std::vector<float> countMuls;
        int maxCount = 0;
    };
    // The price and the odds of a card draw, from a map on.
    struct ShopCardData {
        int level = 0;
        int costValue = 0;
        // The chances by rarity, and their running sums.
        std::vector<float> baseMuls;
        std::vector<float> addMuls;
    };
    // The reward for having drawn `getCard` cards.
    struct ShopCardReward {
        int getCard = 0;
        ItemType rewardType{};
        int rewardValue = 0;
    };
    struct EquipBase_NameAndEquipRarity {
        int equipLevel = 0;
        std::string equipName;
        EquipRarity equipRarity{};
    };
    struct EquipRefund {
        int intensify = 0;
        int diamond = 0;
    };
    struct GemRefund {
        int coin = 0;
        int diamond = 0;
    };
    // The artifact experience that an offered equipment gives.
    struct ArtifactFeed {
        float legendary = 0;
        float mythic = 0;
    };
    // What a hero's artifact gives for each point of its base value.
    struct ArtifactGain {
        float atk = 0;
        float hp = 0;
        float hpRevert = 0;
    };

    // What one strengthening level adds.
    static constexpr float equipPartLevelEffect_Atk = 1;
    static constexpr float equipPartLevelEffect_HP = 25;
    static constexpr float equipPartLevelEffect_PhysicalDefense = 0.00025f;
    static constexpr float equipPartLevelEffect_SpellDefense = 0.00025f;
    static constexpr int mythicLevel = 11;

    static const EquipCtrl& Instance();
    // For callers that only want the tables loaded.
    void Oninit() const {}

    // --- Lookups and copies (EquipCtrl.cpp)

    // Null for an unknown key.
    const EquipConfig* GetTargetEquipConfig(const std::string& key) const;
    bool ConfigHadMythic(const std::string& key) const;
    // Whether it exists only as mythic.
    bool CheckIsMythicEquips_Single(const std::string& key) const;
    // An empty suit for an unknown name.
    const SuitData& GetSuitEquipConfig(const std::string& suitName) const;
    const std::vector<ShopCardReward>& GetShopCardValueReward() const { return shopCardValueRewards; }
    static EquipEffect GetGemEffect(GemType gemType, float value);
    // The running sums of the weights, scaled to end in 1. GetProbability also scales the weights to add up to 1.
    static std::vector<float> GetArrayList(std::span<const float> weights);
    static std::vector<float> GetProbability(std::vector<float>& weights);
    // A single gem of the same kind.
    static GemData CopyGemData(const GemData& gem);
    // Null gives a warning and null.
    static EquipPtr CopyEquipData(const EquipPtr& equip);
    static SkillDebrisData CopySkillDebrisData(const SkillDebrisData& debris) { return debris; }

    // --- Rolling (EquipCtrlRolls.cpp)

    // Draws a position from running sums.
    static int GetRandomIndex(const std::vector<float>& sums);
    EffectRarity GetRandomEffectRarity() const;
    // An unknown key logs an error and gives null.
    EquipPtr GetNewEquip(const std::string& key, EquipRarity rarity) const;
    // Appends the effects to `base` and `extra`, rolling only what the three lists do not fix. Given `types`, there are
    // exactly that many extra effects, even none. `isFirstEffect` puts Hit first on a weapon or an off-hand.
    void GetRandomEquipEquipEffect(const EquipConfig& config, EquipRarity rarity, std::vector<EquipEffect>& base,
                                   std::vector<EquipEffect>& extra, const std::vector<int>& muls,
                                   const std::optional<std::vector<EquipEffectType>>& types,
                                   const std::vector<EffectRarity>& rarities, bool isFirstEffect) const;
    // A new player's equipment, which is the same for everyone.
    EquipPtr GetFirstEquips(const std::string& key) const;
    static void GetFirstEquipData(EquipData& equip, const EquipConfig& config);
    // Cuts whole-number statistics, and rounds fractions to five places.
    static float GetMathfValue(EquipEffectType type, float value);
    // An empty record for a rarity without a row.
    const EquipRarityExtraEffect& GetTarget(EquipRarity rarity) const;
    // The first effect of that type, or else the first of all.
    static const EquipEffect& GetIndexInEquipEffectTypes(EquipEffectType type, const std::vector<EquipEffect>& effects);
    // New extra effects: at least one wherever that is possible.
    std::vector<EquipEffect> GetRecastEquipConfig(const std::string& key, EquipRarity rarity) const;
    // One roll, whose first effect has rarity S.
    std::vector<EquipEffect> GetFirstRecastEquipConfig(const std::string& key, EquipRarity rarity) const;

    // --- The saved form (EquipCtrlSaves.cpp). Equipment whose key has left the table is null, and left out of a list.

    static std::optional<EquipSaveData> EquipDataToSaveEquipData(const EquipPtr& equip);
    static std::vector<std::optional<EquipSaveData>> EquipDataToSaveEquipData(const std::vector<EquipPtr>& equips);
    EquipPtr SaveEquipDataToEquipData(const std::optional<EquipSaveData>& saved) const;
    std::vector<EquipPtr> SaveEquipDataToEquipData(const std::vector<std::optional<EquipSaveData>>& saved) const;

    // --- Drops and pools (EquipCtrlDrops.cpp)

    // With `merge` the shards come in a few stacks, and without it one by one.
    std::vector<BagItemData> GetMonsterDieNewItem(const MonsterConfig& monster, bool merge) const;
    BagItemData GetRandomEquip_Mythuic() const;
    BagItemData GetRandomGem() const;
    // `position` counts from 0 in each gem type's list.
    GemData GetRandomGem_Level(int position) const;
    // The keys that a map's monsters drop.
    std::vector<std::string> GetLevelAllEquipName_HadMythicAll(int bigLevel) const;
    // What drops in the band of maps around this one.
    std::vector<const EquipConfig*> GetEquip_RoleLevel(int bigLevel) const;
    // What a map's bosses drop, each at its best rarity.
    std::vector<EquipBase_NameAndEquipRarity> GetLevelAllEquipName_HadMythic_Boss(int bigLevel) const;

    // --- Scores (EquipCtrlScores.cpp)

    static float GetEquipEffectScore(DamageType damageType, int tier, const EquipEffect& effect);
    static int GetEquipScore(DamageType damageType, const EquipData& equip);
    // Gems count for nothing.
    static int GetGemsScore(const std::vector<GemData>&) { return 0; }
    static int GetRoleFightingCapacity(const RoleData& hero);

    // --- Prices and refunds (EquipCtrlPrices.cpp)

    static int GetEquipStrengthenLevelCoin(int level);
    float GetEquipLevelEffect_10(int index) const;
    int GetEquipRecastIntensify(const EquipData& equip) const;
    int GetEquipExtraEffectsCount(EquipRarity rarity) const;
    EquipRefund RecycleEqupip(int tier, EquipRarity rarity) const;
    GemRefund RecycleGem(GemType gemType, int gemLevel, int count) const;
    int GetShopEquipDiamond(int tier, EquipRarity rarity) const;
    // The card draw at the player's map.
    ShopCardData GetDiamondCostAndMuls() const;

    // --- Artifacts (EquipCtrlArtifacts.cpp)

    int GetArtifactBaseValue(int level) const;
    int GetArtifactEffect(RoleType roleType, int level, EquipEffectType type) const;
    int GetArtifactEquip(int tier, EquipRarity rarity) const;
    int GetArtifactNeedExp(int level) const;

    // --- The tables (EquipCtrlTables.cpp). Lists are in table order.

    // By use level and rarity.
    std::map<std::pair<int, EquipRarity>, int> equipRecastIntensifys;
    std::map<int, std::vector<const EquipConfig*>> allEquips_Level;
    std::map<std::string, EquipConfig> allEquips_Name;
    std::vector<const EquipConfig*> mythicEquips;
    std::vector<const EquipConfig*> mythicEquips_Single;
    std::map<std::string, SuitData> suitEquips;
    std::map<GemType, std::vector<GemData>> allGems;
    std::vector<std::array<float, kEquipRarityCount>> recycleEquipList;
    // By gem type and level.
    std::map<std::pair<GemType, int>, GemRefund> recycleGemDic;
    std::vector<EquipRarityExtraEffect> equipRarityExtraEffects;
    std::vector<float> effectRarityList;
    std::vector<float> equipLevelEffects;
    std::vector<int> artifactBaseAddList;
    std::vector<ArtifactFeed> artifactEquipAddList;
    std::vector<ArtifactGain> artifactRoleAddList;
    std::vector<int> artifactLevelExpList;
    std::vector<ShopCardData> shopCard_DiamondDatas;
    std::vector<std::array<int, kEquipRarityCount>> shopBuyDiamondCost;
    std::vector<ShopCardReward> shopCardValueRewards;

private:
    EquipCtrl();
    EquipCtrl(const EquipCtrl&) = delete;

    void LoadEquipConfig();
    void LoadGemConfig();
    void LoadRecycleEquip();
    void LoadEquipRarityExtraEffects();
    void LoadEquipLevelConfig();
    void LoadEquipRecastIntensify();
    void LoadSuitEffect();
    void LoadShopCard_DiamondConfig();
    void LoadShopBuyDiamondCost();
    void LoadShopCardValueReward();
    void LoadArtifactBaseAddList();
    void LoadArtifactEquipAddList();
    void LoadArtifactRoleAddList();
    void LoadArtifactLevelExpList();

    // An equipment that has no effects yet.
    static EquipPtr BlankEquip(const EquipConfig& config, EquipRarity rarity);
    std::vector<EquipEffectType> DrawExtraTypes(const EquipConfig& config, EquipRarity rarity,
                                                bool isFirstEffect) const;
    std::vector<EquipEffect> RollExtraEffects(const std::string& key, EquipRarity rarity,
                                              const std::vector<EffectRarity>& rarities) const;
    EquipRarity DrawDropRarity(const MonsterConfig& monster, const std::string& key) const;
};
