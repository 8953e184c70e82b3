#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/view/GameMap.h"
#include "game/battle/view/LogCtrl.h"
#include "game/battle/view/MoveBg.h"
#include "game/battle/view/MoveBgItem.h"
#include "game/battle/view/ShowDamageText.h"
#include "game/battle/view/UpdateRoleUI.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/RoleData.h"
#include "tests/journeys/fight/Fights.h"

namespace {

using namespace fights;
using namespace test;

FightCtrl& View() {
    return *Model().mainFight->fightCtrl;
}

// Whether the tiles reach from one edge of the screen to the other without a gap.
bool Seamless(const std::vector<Ref<MoveBgItem>>& layer) {
    std::vector<Rect> tiles;
    for (const auto& tile : layer) tiles.push_back(tile->GetNode()->CanvasBounds());
    std::ranges::sort(tiles, {}, [](const Rect& tile) { return tile.min.x; });
    float covered = kCanvasRect.min.x;
    for (const Rect& tile : tiles) {
        if (tile.min.x <= covered + 0.01f) covered = std::max(covered, tile.max.x);
    }
    return covered >= kCanvasRect.max.x;
}

TEST(FightView, TheLandscapeAndTheStripFollowTheMarch) {
    Game game;
    game.Start(MidPlayer, At(12, 1));
    const MoveBg& land = *View().moveBg;
    for (int stage = 2; stage <= 9; ++stage) {
        Win();
        for (int frame = 0; frame < 50; ++frame) {
            RunFrames();
            ASSERT_TRUE(Seamless(land.item_di) && Seamless(land.item_up0) && Seamless(land.item_up1));
        }
        EXPECT_TRUE(FindVisible("mainView/stage" + std::to_string(stage) + "/inFightImage"));
        EXPECT_NEAR(View().gameMap->itemParent->NormalizedPosition().x, stage <= 4 ? 0 : stage <= 8 ? 0.5 : 1, 0.001);
    }
    RunSeconds(1.4f);
    game.Shot("mid-fight");
}

// The mist drifts a tile's width in 20 s. It is shown a pixel at a time (a pixel of a window 540 wide), so that it
// changes nothing on the screen in a frame in which it has not come a whole pixel further, and its tiles stay side by
// side. On average it keeps its speed.
TEST(FightView, TheMistDriftsAtItsSpeedAPixelAtATime) {
    constexpr float kPixel = kCanvasSize.x / 540;
    constexpr float kSeconds = 30;
    Game game;
    game.Start(MidPlayer, At(12, 1));
    const std::vector<Ref<MoveBgItem>> tiles =
        View().moveBg->GetNode()->FindChild("mist")->FindAllInChildren<MoveBgItem>();
    ASSERT_EQ(tiles.size(), 3u);
    const float width = tiles[0]->GetWidth();
    const auto place = [&] { return tiles[0]->GetNode()->LocalPosition().x; };

    float way = 0;
    int still = 0;
    for (int frame = 0; frame < std::lround(kSeconds / kFrame); ++frame) {
        const float before = place();
        RunFrames();
        // A tile that leaves on the left comes back on the right, three widths further on.
        const float step = place() > before ? before - place() + 3 * width : before - place();
        ASSERT_TRUE(step == 0 || step == kPixel) << "frame " << frame << ": " << step;
        still += step == 0;
        way += step;
        for (const auto& tile : tiles) {
            const float apart = (tile->GetNode()->LocalPosition().x - place()) / width;
            ASSERT_EQ(apart, std::round(apart)) << "frame " << frame;
        }
    }
    EXPECT_NEAR(way, width / 20 * kSeconds, kPixel);
    EXPECT_GT(still, std::lround(kSeconds / kFrame) / 3);
}

TEST(FightView, NumbersReadByTheirKindAndGoBackToThePool) {
    Game game;
    game.Start(EarlyPlayer);
    AwaitFight();
    Model().ResetAllTime();  // Nobody strikes from here on.
    const struct {
        DamageTextType type;
        float value;
        const char* text;
    } cases[] = {{DamageTextType::normalDamage, 99.9f, "-99"}, {DamageTextType::criticalDamage, 200, "-200"},
                 {DamageTextType::addHP, 7.5f, "+7"},          {DamageTextType::miss, 0, "Miss!"},
                 {DamageTextType::addShield, 40, "+40"},       {DamageTextType::addShield, 0, "absorb"}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [type, value, text] : cases) {
            View().showDamageText->ShowText(Model().secondRoleList.at(0), type, value);
            EXPECT_EQ(TextOf("mainView/DamageText"), text);
        }
    }
    EXPECT_EQ(AllVisible("mainView/DamageText").size(), 12u);
    RunSeconds(0.8f);
    EXPECT_FALSE(FindVisible("mainView/DamageText"));
}

// A volley of big numbers on one unit, as from a party at the end of the game, must not melt into one heap: no two may
// cover more than a fifth of each other's width and height at once, when they have popped and while they drift.
TEST(FightView, AVolleyOfNumbersOnOneUnitStaysReadable) {
    Game game;
    game.Start(EarlyPlayer);
    AwaitFight();
    Model().ResetAllTime();
    const Ref<BaseRole> monster = Model().monsterList.at(0);
    for (int hit = 0; hit < 6; ++hit) {
        View().showDamageText->ShowText(
            monster, hit % 3 ? DamageTextType::normalDamage : DamageTextType::criticalDamage, 123'456);
        RunFrames(1);
    }
    for (const float wait : {0.25f, 0.2f}) {
        RunSeconds(wait);
        std::vector<Rect> boxes;
        for (const Ref<Node>& number : AllVisible("mainView/DamageText/number")) {
            const Vec2 half = number->Get<Label>()->PreferredSize() * (number->scale.x / 2);
            boxes.push_back({number->CanvasPosition() - half, number->CanvasPosition() + half});
        }
        ASSERT_EQ(boxes.size(), 6u);
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const Vec2 overlap =
                    Vec2{std::min(boxes[a].max.x, boxes[b].max.x) - std::max(boxes[a].min.x, boxes[b].min.x),
                         std::min(boxes[a].max.y, boxes[b].max.y) - std::max(boxes[a].min.y, boxes[b].min.y)};
                const Vec2 smaller{std::min(boxes[a].Size().x, boxes[b].Size().x),
                                   std::min(boxes[a].Size().y, boxes[b].Size().y)};
                EXPECT_FALSE(overlap.x > smaller.x / 5 && overlap.y > smaller.y / 5) << "numbers " << a << " and " << b;
            }
        }
    }
}

TEST(FightView, ABarShowsTheShieldAndABossHasItsLevelInItsName) {
    Game game;
    game.Start(EarlyPlayer, At(1, 12));
    BaseRole& hero = *Model().secondRoleList.at(0);
    hero.roleData->maxHP = 200;
    hero.roleData->curHP = 150;
    hero.roleData->curShield = 100;
    hero.UpdateHp();
    const UpdateRoleUI& bar = *hero.updateRoleUIs.at(0);
    EXPECT_EQ(bar.hpText->text, "150");
    EXPECT_EQ(bar.levelText->text, "Lv.1");
    EXPECT_EQ(bar.hpImage->fillAmount, 0.75f);
    EXPECT_EQ(bar.noFullshieldImage->fillAmount, 1);
    EXPECT_EQ(bar.fullShieldImage->fillAmount, 0.25f);

    const RoleData& boss = *Model().monsterList.at(0)->roleData;
    const UpdateRoleUI& bossBar = *Model().monsterList[0]->updateRoleUIs.at(3);
    EXPECT_EQ(bossBar.nameText->text, "Lv." + std::to_string(boss.level()) + " King Wobble");
    EXPECT_EQ(bossBar.levelText->text, "");
}

TEST(FightView, TheLogKeepsTwentyLinesAndOnlyLootOpensDetails) {
    Game game;
    game.Start(MidPlayer, [](DataManager& data) { data.playerData.curSceneStartTween = 0; });
    LogCtrl& log = *View().logCtrl;
    const EquipPtr loot = Model().playerBagEquips().at(0);
    log.ShowFightLog(MyLogType::getEquip, loot);
    const Ref<Node> first = Visible("mainView/LogLine");
    EXPECT_EQ(TextOf(*first), "You get loot: [" + loot->name + "]");
    EXPECT_EQ(log.textParent->Size().y, 7 * log.templatesH);

    for (int line = 2; line <= 21; ++line) log.ShowFightLog(MyLogType::getExp, FightExpLog{line == 21, line});
    EXPECT_EQ(log.textParent->ChildCount(), 20);
    EXPECT_EQ(TextOf(*log.textParent->Child(0)), "Experience gained: 2");
    EXPECT_EQ(TextOf(*first), "Experience gained: 21x2");
    Tap(first->Child(0));
    EXPECT_FALSE(FindVisible("ShowEquipPanel"));

    log.ShowFightLog(MyLogType::getEquip, loot);
    Tap("mainView/LogLine/tap");
    EXPECT_TRUE(FindVisible("ShowEquipPanel"));
}

// Some gem colours are nearly as dark as the log, so their lines are haloed; a line taken again for other news is not.
TEST(FightView, AGemsLineIsHaloedUntilItsLineIsTakenAgain) {
    Game game;
    game.Start(MidPlayer, [](DataManager& data) { data.playerData.curSceneStartTween = 0; });
    LogCtrl& log = *View().logCtrl;
    GemData gem = EquipCtrl::Instance().allGems.begin()->second.at(0);
    gem.hadCount = 2;
    log.ShowFightLog(MyLogType::getGem, gem);
    const Ref<Node> line = Visible("mainView/LogLine");
    EXPECT_GT(line->Get<Label>()->outline, 0);
    for (int exp = 0; exp < log.maxCount; ++exp) log.ShowFightLog(MyLogType::getExp, FightExpLog{false, exp});
    EXPECT_EQ(TextOf(*line), "Experience gained: 19");
    EXPECT_EQ(line->Get<Label>()->outline, 0);
}

// The green of "You get loot:" nearly sinks into the log, so the lines that name an equipment are haloed too; the
// refund beneath a recycled one is yellow and is not.
TEST(FightView, TheLinesThatNameAnEquipmentAreHaloed) {
    Game game;
    game.Start(MidPlayer, [](DataManager& data) { data.playerData.curSceneStartTween = 0; });
    LogCtrl& log = *View().logCtrl;
    const EquipPtr loot = Model().playerBagEquips().at(0);
    log.ShowFightLog(MyLogType::getExp, FightExpLog{false, 250});
    log.ShowFightLog(MyLogType::getEquip, loot);
    log.ShowFightLog(MyLogType::recycleEquip, loot);
    const auto refund = EquipCtrl::Instance().RecycleEqupip(loot->equipStrengthLevel, loot->equipRarity);
    const std::vector<std::pair<std::string, bool>> newest{
        {"Experience gained: 250", false},
        {"You get loot: [" + loot->name + "]", true},
        {"You Recycle loot:[" + loot->name + "]", true},
        {"You get " + std::to_string(refund.diamond) + " Diamonds and " + std::to_string(refund.intensify) + " Forges",
         false},
    };
    const auto lines = log.textParent->Children();
    ASSERT_GE(lines.size(), newest.size());
    for (std::size_t row = 0; row < newest.size(); ++row) {
        const Label& line = *lines.at(lines.size() - newest.size() + row)->Get<Label>();
        EXPECT_EQ(line.PlainText(), newest[row].first);
        EXPECT_EQ(line.outline > 0, newest[row].second) << line.PlainText();
    }
    game.Shot("log-loot");
}

}  // namespace
