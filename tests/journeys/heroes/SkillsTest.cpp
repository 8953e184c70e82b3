/*
 * Drives the Soldier's skill panel, from buying levels to setting the cast order, and follows both
 * into the save and the fight. SoldierWith prepares the save, OpenSkills brings up the panel, and
 * the small lookups below fetch a row, the cast order or a cooldown afresh on each call. Slots
 * count from zero while the saved levels and shards are keyed by skill id, so slot 2 here is skill
 * 3. Row and Current need the panel open.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/unit/RoleSkillTime.h"
#include "game/battle/unit/SkillItem.h"
#include "game/data/skills/SkillCtrl.h"
#include "screens/hero/skills/AddSkillItem.h"
#include "screens/hero/skills/AddSkillItem_Base.h"
#include "screens/hero/skills/AddSkillPanel.h"
#include "tests/harness/HeroPage.h"

using namespace test;

namespace {

// A Soldier alone on the first map, past the skill guide, with his skills at these levels.
SaveEdit SoldierWith(const std::vector<int>& levels, int coins = 0, int shards = 0) {
    // Captured by value, because the edit runs after this function has returned.
    return [=](DataManager& data) {
        data.localData.noviceGuide4 = 1;
        data.playerData.coin = coins;
        for (int slot = 0; const int skill : StaticData::soldierSkill) {
            // The levels are given by slot and stored by skill id; the list needs an entry for
            // each of the Soldier's skills, or at() throws.
            SavedHero(data).curSkillDic[skill] = levels.at(slot++);
            data.playerData.skillDebris[skill] = shards;
        }
    };
}

void OpenSkills() {
    OpenHeroPage();
    TapAndSettle("roleUseEquip/skillBtn");
}

Ref<AddSkillItem> Row(int slot) {
    return Visible("AddSkillPanel/itemParent")->Child(slot)->Get<AddSkillItem>();
}

// A row has two halves: the first shows the level owned, the second, seen when the row is
// unfolded, the next one.
AddSkillItem_Base& Current(int slot) {
    return *Row(slot)->addSkillItem_Base1;
}

// Holds slots, not skill ids, with the one to be cast first in front.
const std::vector<int>& CastOrder() {
    return Game::Local().skillPrioritys.at(0);
}

SkillItem& Cooldown(int slot) {
    return *GameModel::Instance().roleItemDic.at(RoleType::Soldier)->skillTime->skillItems.at(slot);
}

TEST(Skills, ActivatingAndUpgradingCostCoinsAndShardsAndAreKept) {
    Game game;
    game.EarlierLife([&] {
        game.Start(EarlyPlayer, SoldierWith({0, 0, 0, 0, 0}, 0, 4));
        OpenSkills();
        game.Shot("skills-inactive");
        EXPECT_EQ(TextOf(*Current(2).levelUpBtn->GetNode()), "ACTIVATE");
        Tap(Current(2).skillBtn->GetNode());
        EXPECT_FALSE(Row(2)->isShow);

        Tap(Current(2).levelUpBtn->GetNode());
        // Activating moves the skill ahead of the inactive ones, so slot 2 goes from third place
        // to first.
        EXPECT_EQ(CastOrder(), (std::vector{2, 0, 1, 3, 4}));
        EXPECT_FALSE(FindVisible("place1/lock"));
        EXPECT_TRUE(FindVisible("place2/lock"));
        EXPECT_EQ(TextOf(*Current(2).levelUpBtn->GetNode()), "UPGRADE");

        // One coin short, and then just enough.
        const auto cost = SkillCtrl::Instance().GetRoleSkillExpends(2, 1);
        // What the player already holds is subtracted, so the total ends exactly one short: at a
        // cost of 500 with 20 in hand, 479 are added.
        GameModel::Instance().AddCoin(cost.coin - 1 - game.Player().coin);
        // The panel needs a frame or two to notice the new balance before its button is read.
        RunFrames(2);
        EXPECT_FALSE(Current(2).levelUpBtn->interactable);
        EXPECT_EQ(Current(2).skillExpendText1->text, "<color=#DF3A09>" + std::to_string(cost.coin) + "</color>");
        GameModel::Instance().AddCoin(1);
        RunFrames(2);
        Tap(Current(2).levelUpBtn->GetNode());
        EXPECT_EQ(Current(2).skillLevelText->text, "2");
        // The game quits with the panel open.
    });
    game.Start();
    EXPECT_EQ(SavedHero(game.Data()).curSkillDic.at(3), 2);
    // Of the 4 shards activation took one, which leaves 3 before the upgrade's own cost.
    EXPECT_EQ(game.Player().skillDebris.at(3), 3 - SkillCtrl::Instance().GetRoleSkillExpends(2, 1).debris);
    EXPECT_EQ(CastOrder(), (std::vector{2, 0, 1, 3, 4}));
    // An assertion rather than an expectation, since the next line indexes the second record.
    ASSERT_EQ(game.Records("skillup").size(), 2u);
    EXPECT_EQ(game.Records("skillup")[1], "role_Soldier|index_3|level_2|coin_0|diamond_0|");
}

TEST(Skills, TheNextLevelIsShownButNotSoldAndTheLastLevelFoldsTheRow) {
    Game game;
    game.Start(EarlyPlayer, SoldierWith({29, 9, 19, 5, 1}, 2'000'000'000, 9999));
    OpenSkills();
    Tap(Current(0).skillBtn->GetNode());
    Tap(Current(1).skillBtn->GetNode());
    game.Shot("skills-unfolded");
    EXPECT_EQ(Row(0)->GetNode()->Size().y, 550);
    // The colour marks what the next level changes: for slot 0 the cooldown, for slot 1 only the
    // description.
    EXPECT_NE(Row(0)->addSkillItem_Base2->cdText->text.find("#FFD642"), std::string::npos);
    EXPECT_EQ(Row(1)->addSkillItem_Base2->cdText->text.find("#FFD642"), std::string::npos);
    EXPECT_NE(Row(1)->addSkillItem_Base2->skillDescText->text.find("#FFD642"), std::string::npos);

    const int coins = game.Player().coin;
    // Calling the handler directly goes past the button, so the refusal has to come from the
    // handler itself.
    Row(1)->addSkillItem_Base2->ClickLevelUpBtn();
    EXPECT_EQ(game.Player().coin, coins);
    EXPECT_EQ(game.Player().skillDebris.at(2), 9999);

    Tap(Current(0).levelUpBtn->GetNode());
    // One upgrade takes slot 0 from 29 to 30, its last level; after this tap the row must have its
    // folded height, 265 instead of 550.
    Tap(Current(0).skillBtn->GetNode());
    game.Shot("skills-max");
    EXPECT_EQ(Row(0)->GetNode()->Size().y, 265);
    EXPECT_EQ(Current(0).toNextLevelText->text, "Max Level");
    EXPECT_FALSE(Current(0).levelUpBtn->GetNode()->ActiveSelf());
}

// The fight's "skills" help can open a second panel over the first. The one below must then neither sell a level
// again nor reorder the skills from the order it showed before.
TEST(Skills, APanelBelowFollowsWhatThePanelOverItChanged) {
    Game game;
    game.Start(EarlyPlayer, SoldierWith({29, 5, 5, 0, 0}, 2'000'000'000, 9999));
    OpenSkills();
    const auto below = Visible("AddSkillPanel")->Get<AddSkillPanel>();
    const auto over =
        GI::UIMgr().Create(AddSkillPanel::kPath, RoleType::Soldier, PanelMaskMode::ClickDisappear).As<AddSkillPanel>();
    RunSeconds(0.5f);
    // Reached through the panel's own pointer, because both panels hold nodes of the same names
    // and a lookup by path could find the wrong one.
    Tap(over->itemParent->Child(0)->Get<AddSkillItem>()->addSkillItem_Base1->levelUpBtn->GetNode());
    Tap(over->buttons.at(0)->GetNode());
    EXPECT_EQ(CastOrder(), (std::vector{1, 0, 2, 3, 4}));
    Tap(over->closeBtn->GetNode());
    RunSeconds(0.5f);

    const AddSkillItem& row = *below->itemParent->Child(0)->Get<AddSkillItem>();
    EXPECT_EQ(row.skillLevel, 30);
    EXPECT_EQ(row.addSkillItem_Base1->toNextLevelText->text, "Max Level");
    EXPECT_FALSE(row.addSkillItem_Base1->levelUpBtn->interactable);
    EXPECT_EQ(SavedHero(game.Data()).curSkillDic.at(1), 30);

    // This button swaps second and third place: 1, 0, 2 becomes 1, 2, 0. Had the panel kept its
    // old order 0, 1, 2, the result would be 0, 2, 1.
    Tap(below->buttons.at(1)->GetNode());
    EXPECT_EQ(CastOrder(), (std::vector{1, 2, 0, 3, 4}));
}

TEST(Skills, OnlyActiveSkillsAreReorderedAndTheFightObeys) {
    Game game;
    game.Start(EarlyPlayer, SoldierWith({1, 1, 1, 0, 0}));
    OpenSkills();
    // Four moves that must change nothing: an active skill onto an inactive place, an inactive one
    // onto an active place, a drop outside the places, and a swap of third and fourth.
    Drag("place1/icon", "place4/icon");
    Drag("place4/icon", "place1/icon");
    Drag("place2/icon", "castOrder/heading");
    Tap("exchange3");
    EXPECT_EQ(CastOrder(), (std::vector{0, 1, 2, 3, 4}));
    // The icon dropped on the heading must have returned to its resting position.
    EXPECT_EQ(Visible("place2/icon")->LocalPosition(), (Vec2{1, 3}));

    // A drag swaps the two places and does not shift those between: 0, 1, 2 becomes 2, 1, 0, where
    // shifting would give 2, 0, 1.
    Drag("place3/icon", "place1/icon");
    EXPECT_EQ(CastOrder(), (std::vector{2, 1, 0, 3, 4}));
    Tap("exchange2");
    EXPECT_EQ(CastOrder(), (std::vector{2, 0, 1, 3, 4}));
    TapAndSettle("AddSkillPanel/closeBtn");

    // With all three ready at once, they are cast in that order.
    const Ref<BaseRole> soldier = GameModel::Instance().roleItemDic.at(RoleType::Soldier);
    ASSERT_TRUE(RunUntil([&] { return soldier->showCharacterStatu() == CharacterStatu::normal; }));
    for (const int slot : {0, 1, 2}) Cooldown(slot).CheckRoleSkill();
    std::vector<int> cast;
    RunUntil([&] {
        for (const int slot : {0, 1, 2}) {
            // A skill that is no longer ready has been cast. It stays so over many polls, hence
            // the check that it is listed just once.
            if (!Cooldown(slot).isReady && !std::ranges::count(cast, slot)) cast.push_back(slot);
        }
        return cast.size() == 3;
    });
    // The wait above is not asserted, because running out of time leaves the list short and fails
    // here.
    EXPECT_EQ(cast, (std::vector{2, 0, 1}));
}

TEST(Skills, AFightDealsTheDamageThatTheDescriptionPromises) {
    Game game;
    game.Start(EarlyPlayer, [](DataManager& data) {
        SoldierWith({20, 0, 0, 0, 0})(data);
        // Strong enough never to miss, and without gear that could strike critically.
        SavedHero(data).level = 9;
        for (auto& [part, equip] : SavedHero(data).curRoleEquips_Base) equip = nullptr;
    });
    OpenSkills();
    const std::string words = Current(0).skillDescText->PlainText();
    // The plain text has no colour tags, whose digits would otherwise be found first. A
    // description with 250% as its first number gives 2.5.
    const float share = std::stof(words.substr(words.find_first_of("0123456789"))) / 100;

    GameModel& model = GameModel::Instance();
    ASSERT_TRUE(RunUntil([] { return Cooldown(0).isReady; }));
    int dealtBefore = 0;
    float promised = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (!Cooldown(0).isReady) return true;
        // Noted on each poll while the skill is ready, so that once it is cast the values are
        // those from just before.
        dealtBefore = model.roleDamageDic[RoleType::Soldier].first;
        if (!model.monsterList.empty() && model.monsterList.front()) {
            const float defence = model.monsterList.front()->roleData->Defense(DamageType::physical);
            // Defence is the share of damage held off: 2.5 times an attack of 100 against a
            // defence of 0.2 promises 200.
            promised = share * static_cast<float>(HeroStats().curPhysicalAttack_All()) * (1 - defence);
        }
        return false;
    }));
    // Without a monster the promise would stay 0, and the comparison below could pass with no
    // damage dealt.
    EXPECT_GT(promised, 50);
    EXPECT_NEAR(model.roleDamageDic[RoleType::Soldier].first - dealtBefore, promised, 1.5);
}

}  // namespace
