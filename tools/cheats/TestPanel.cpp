/*
 * Connects five buttons to grants made through the GameModel singleton. Coins, stones and diamonds
 * are added as plain amounts, while shards and equipment are first made by their controllers and
 * then added as items.
 */
#include "tools/cheats/TestPanel.h"

#include "engine/scene/Registration.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(TestPanel, UIPanelComponent, coinBtn, intensifyBtn, diamondBtn, skillDebrisDataBtn, euqipBtn)

namespace {

constexpr int kCoins = 100'000'000;
constexpr int kForgeStones = 10'000;
constexpr int kDiamonds = 10'000;
constexpr int kShardsPerSkill = 10'000;
constexpr int kHeroSkills = SkillCtrl::maxRoleType * SkillCtrl::roleMaxSkillCount;

// Skill ids start at 1, so the loop includes kHeroSkills itself. Each id gets its own item of
// 10,000 shards.
void GrantShards() {
    for (int skill = 1; skill <= kHeroSkills; ++skill) {
        GameModel::Instance().AddPlayerItem(SkillCtrl::Instance().GetRandomSkillDebrisData(skill, kShardsPerSkill));
    }
}

// Grants a single random piece for each click, unlike the other buttons.
void GrantMythicEquipment() {
    GameModel::Instance().AddPlayerItem(EquipCtrl::Instance().GetRandomEquip_Mythuic());
}

}  // namespace

void TestPanel::OnStart() {
    coinBtn->onClick.Add(this, [] { GameModel::Instance().AddCoin(kCoins); });
    intensifyBtn->onClick.Add(this, [] { GameModel::Instance().AddIntensify(kForgeStones); });
    diamondBtn->onClick.Add(this, [] { GameModel::Instance().AddDiamond(kDiamonds); });
    skillDebrisDataBtn->onClick.Add(this, &GrantShards);
    euqipBtn->onClick.Add(this, &GrantMythicEquipment);
}
