/*
 * Works the skill editor as a developer would: P opens it over the running game, taps and typing
 * change its rows, genSkillBtn shows a preview, and trueBtn there saves the file. The fixture
 * starts the game either with the skill file it comes with or, through OpenWith, with a small
 * table built from Hits and Buff. Tests then read the rows back through GetSkill, or look at the
 * screen and the written file. The editor reference turns null once the panel closes, so Reopen
 * has to fetch it anew.
 */
#include <gmock/gmock.h>

#include "engine/data/Files.h"
#include "engine/resources/Resources.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/data/skills/SkillDocument.h"
#include "tests/harness/HeroPage.h"
#include "tools/skilleditor/TestShowSkillPanel.h"
#include "tools/skilleditor/TestSkillPanel.h"
#include "tools/skilleditor/fields/AmountFields.h"
#include "tools/skilleditor/fields/Skill_Buff_TestUI.h"

using namespace test;
using testing::ElementsAre;

namespace {

constexpr const char* kSkillFile = "Resources/Config/skillConfig.json";

// From the test's own content folder, which lies over the game's.
std::optional<std::string> WrittenFile() {
    return Files::Read(Resources::ContentFolder() + "/" + kSkillFile);
}

// What is typed replaces the old text. Return ends the edit, and until then the letters go to the
// field and not to the developer keys.
void Fill(const Ref<InputField>& field, std::string_view text) {
    Tap(field->GetNode());
    TypeText(text);
    PressKey("Return");
}

// Each time serves as the hit's addition too, so a result shows which hit it came from: an
// addition of 0.25 can only be that of the hit at 0.25.
Skill_Base Hits(const std::vector<float>& times) {
    std::vector<ImmediatelySkillDamage> hits;
    for (const float time : times) hits.push_back({{.timeToProduceEffect = time, .addition = time}});
    return {SkillEffect::enemy_Damage_Interval, SkillTargetType::enemy_All, hits};
}

// The parts differ in type alone; the numbers 0.5, 3 and 0.1 turn up again in the preview's text.
Skill_Base Buff(const std::vector<BuffType>& types) {
    Skill_Buff buff{"Chill", "buff_frozen"};
    for (const BuffType type : types)
        buff.roleBuffs.push_back(std::make_shared<RoleBuff>(RoleBuff{type, 0.5f, 3, 0.1f}));
    return {SkillEffect::AddBuff, SkillTargetType::friendly_Me, buff};
}

class SkillEditor : public testing::Test {
protected:
    void Open() {
        game.options.developer = true;
        game.Start(MidPlayer);
        Reopen();
    }

    // A skill for each effect, numbered from 1. The running game has read its own skills by then.
    void OpenWith(const std::vector<Skill_Base>& effects) {
        game.options.developer = true;
        game.Start(MidPlayer);
        std::vector<BaseSkill_Save> table;
        for (int id = 0; const Skill_Base& effect : effects) {
            table.push_back(SkillCtrl::Clone(BaseSkill{{++id, "Name", "icon", "Text", 7.5f}, {}, {effect}}));
        }
        WriteContent(kSkillFile, SkillDocument::Write(table));
        Reopen();
    }

    // No field may be in edit here, or P would be typed into it.
    void Reopen() {
        PressKey("P");
        editor = Visible("TestSkillPanel")->Get<TestSkillPanel>();
    }

    // Rows count from 0 but OpenWith's ids from 1, so Row(0) holds skill 1. An index past the end
    // throws.
    TestSkillItem& Row(int index) const { return *editor->skills.at(index); }
    template <class Widget>
    Widget& Part(int row) const {
        // The row must hold such a widget, since the result is dereferenced at once.
        return *Row(row).GetNode()->FindInChildren<Widget>();
    }
    // Goes by the child nodes and not by editor->skills, so that it gives the order on the screen.
    std::vector<std::string> IdsOnScreen() const {
        std::vector<std::string> ids;
        for (const auto& row : editor->skillParent->Children())
            ids.push_back(row->Get<TestSkillItem>()->skillIdInput->text);
        return ids;
    }

    Game game;
    Ref<TestSkillPanel> editor;
};

TEST_F(SkillEditor, WritesTheSkillFileUnchangedWhenNothingWasEdited) {
    // Read before anything is saved, because afterwards the same search may find the saved copy.
    const auto original = Files::Read(Resources::FindFile("Config/skillConfig.json").value());
    Open();
    game.Shot("editor");
    Tap("showSmallBtn");
    game.Shot("editor-folded");
    Tap("genSkillBtn");
    game.Shot("editor-preview");
    // Declining the preview has to leave the editor open and the disk untouched.
    Tap("falseBtn");
    ASSERT_TRUE(editor);
    EXPECT_FALSE(WrittenFile());

    Tap("genSkillBtn");
    Tap("trueBtn");
    EXPECT_FALSE(editor);
    EXPECT_FALSE(FindVisible("TestShowSkillPanel"));
    // Compared inside EXPECT_TRUE so that a failure does not print two whole files.
    EXPECT_TRUE(WrittenFile() == original);
}

TEST_F(SkillEditor, AnEditedCooldownShowsInTheSkillPanelAfterARestart) {
    game.EarlierLife([&] {
        Open();
        Fill(Row(0).skillCDInput, "37.5");
        Tap("genSkillBtn");
        Tap("trueBtn");
        Reopen();
        EXPECT_EQ(Row(0).skillCDInput->text, "37.5");
    });
    // The new start has to take the cooldown from the file saved above; the first entry of the
    // panel belongs to the row that was edited.
    game.Start();
    OpenHeroPage();
    TapAndSettle("roleUseEquip/skillBtn");
    EXPECT_THAT(TextOf(*Visible("AddSkillPanel/itemParent")->Child(0)), testing::HasSubstr("CD:37.5"));
}

TEST_F(SkillEditor, TypingInAFieldTriggersNoDeveloperKey) {
    OpenWith({Hits({1})});
    const int level = GameModel::Instance().GetMaxRoleLevel();
    // These letters are the developer keys P, Y, O, T and I. Had they got through, P would change
    // the number of editor panels, O would open TestPanel and Y would change the level, which the
    // checks below look for.
    Fill(Row(0).skillNameInput, "pyoti");
    EXPECT_EQ(Row(0).GetSkill().name, "pyoti");
    EXPECT_EQ(AllVisible("TestSkillPanel").size(), 1u);
    EXPECT_FALSE(FindVisible("TestPanel"));
    EXPECT_EQ(GameModel::Instance().GetMaxRoleLevel(), level);

    PressKey("Y");
    EXPECT_GT(GameModel::Instance().GetMaxRoleLevel(), level) << "the keys work again once the edit is over";
}

TEST_F(SkillEditor, RowsAreCopiedRemovedAndAddedInPlace) {
    OpenWith({Hits({1}), Buff({BuffType::frozen}), Hits({2})});
    // The copy goes in right below its source and keeps its id, giving 1, 2, 2, 3 until the next
    // line renames row 2 to 9.
    Tap(Row(1).copyBtn->GetNode());
    Fill(Row(2).skillIdInput, "9");
    EXPECT_THAT(IdsOnScreen(), ElementsAre("1", "2", "9", "3"));
    EXPECT_EQ(Part<Skill_Buff_TestUI>(2).buffName->text, "Chill");
    Tap(Row(0).removeBtn->GetNode());
    // With the first row gone the others have moved up to 2, 9, 3, so index 1 is now the copy.
    Tap(Row(1).removeBtn->GetNode());
    EXPECT_THAT(IdsOnScreen(), ElementsAre("2", "3"));

    // The buttons under tools work on whole rows at the end of the list: the first drops skill 3,
    // the second appends a blank row.
    Tap("tools/lessItemBtn");
    Tap("tools/addItemBtn");
    EXPECT_THAT(IdsOnScreen(), ElementsAre("2", ""));
    // A row whose id was never filled in reads back as -1.
    EXPECT_EQ(Row(1).GetSkill().skillId, -1);
    // The container is exactly as high as its rows together; otherwise scrolling would stop short
    // or run past them.
    EXPECT_EQ(editor->skillParent->Size().y, Row(0).GetNode()->Size().y + Row(1).GetNode()->Size().y);

    // The row's own buttons, though named like those under tools, add and remove effects within
    // the skill.
    Tap(Row(1).addItemBtn->GetNode());
    const Skill_Base fresh = Row(1).GetSkill().skills.at(0);
    EXPECT_EQ(fresh.skillTargetType, SkillTargetType::enemy_First);
    EXPECT_EQ(std::get<ImmediatelySkillDamage>(fresh.skill).damageType, DamageType::physical);
    Tap(Row(1).lessItemBtn->GetNode());
    EXPECT_TRUE(Row(1).GetSkill().skills.empty());
}

TEST_F(SkillEditor, ABuffGrowsWithItsPartsAndItsListsStayOnTheScreen) {
    OpenWith({Hits({1})});
    Tap("skillEffectDropDown");
    // Turns the damage effect into a buff, which brings up the part buttons used below.
    Tap("option3");
    const float withoutParts = editor->skillParent->Size().y;
    for (int i = 0; i < 4; ++i) Tap("buff/addBtn");
    Tap("buff/lessBtn");
    // Four parts added and one removed make three. They account for 2400, or 800 each, and the
    // remaining 300 belong to the buff without parts.
    EXPECT_EQ(Visible("buff")->Size().y, 2700);
    EXPECT_EQ(editor->skillParent->Size().y, withoutParts + 2400);

    // In the middle of the screen the list fits neither below its box nor above it.
    editor->skillParent->anchoredPosition.y -= Visible("part[0]/buffTypeUI")->CanvasPosition().y;
    Tap("part[0]/buffTypeUI");
    game.Shot("editor-picker");
    const Rect list = Visible("PickerList")->CanvasBounds();
    // Cutting the list to the canvas measures only what can be seen of it. It still has to come to
    // 1300, so the list must have been moved to fit.
    EXPECT_NEAR(list.Intersection(kCanvasRect).Size().y, 1300, 0.1);
    Tap("option12");
    const auto parts = Part<Skill_Buff_TestUI>(0).GetSkill_Buff().roleBuffs;
    EXPECT_EQ(parts.at(0)->buffType, BuffType::weakness);
    // The second part was not touched and keeps the type that a new part starts with.
    EXPECT_EQ(parts.at(1)->buffType, BuffType::addMaxHP);
}

TEST_F(SkillEditor, ThePreviewShowsUnevenHitsAsEqualOnesEvenlySpaced) {
    OpenWith({Hits({0.25f, 0.3f, 0.4f, 2}), Buff({BuffType::frozen})});
    game.Shot("editor-hits");
    Tap("genSkillBtn");
    const auto preview = Visible("TestShowSkillPanel")->Get<TestShowSkillPanel>();
    std::vector<float> times;
    // The last hit's time is divided evenly, 2 / 4 = 0.5 apart, and each hit gets the first one's
    // addition, 0.25.
    for (const auto& hit : preview->baseSkills.at(0).skills.at(0).immediatelySkillDamages.value()) {
        times.push_back(hit.timeToProduceEffect);
        EXPECT_EQ(hit.addition, 0.25f);
    }
    EXPECT_THAT(times, ElementsAre(0.5f, 1, 1.5f, 2));

    ASSERT_EQ(preview->textList.size(), 24u);
    // 24 lines at a height of 75 make 1800.
    EXPECT_EQ(preview->textParent->Size().y, 24 * 75);
    const auto line = [&](int index) { return preview->textList[index]->Get<Label>()->text; };
    EXPECT_EQ(line(1), "<color=green> skillId </color> : 1__0");
    EXPECT_EQ(line(8), "<color=red> enemy_Damage_Interval </color> : 0 + 0.25 0 4count 2time");
    EXPECT_EQ(line(21), "<color=red> buff </color> : frozen + 0.5 0.1 time3 ");
}

TEST_F(SkillEditor, AValueThatIsNotOfferedBecomesTheNearestEntry) {
    // The lists offer neither none nor max. GetSkill reads the widgets back, so what comes out is
    // the entry they settled on and no longer the value in the file.
    OpenWith({{SkillEffect::none, SkillTargetType::max}, Buff({BuffType::none, BuffType::max})});
    const Skill_Base effect = Row(0).GetSkill().skills.at(0);
    EXPECT_EQ(effect.skillEffect, SkillEffect::enemy_Damage_Once);
    EXPECT_EQ(effect.skillTargetType, SkillTargetType::friendly_BackRow);
    const auto parts = Part<Skill_Buff_TestUI>(1).GetSkill_Buff().roleBuffs;
    EXPECT_EQ(parts.at(0)->buffType, BuffType::addMaxHP);
    EXPECT_EQ(parts.at(1)->buffType, BuffType::weakness);
}

TEST_F(SkillEditor, GenerateRefusesWhatTheGameCouldNotStartWith) {
    OpenWith({Hits({1}), Buff({BuffType::frozen})});
    // The refusal is logged, and shown where the developer looks.
    const auto expectRefusal = [](const std::string& error) {
        // Settles the log's side, which is checked at the end of the test; the alert is checked
        // right here.
        ExpectError(error);
        Tap("genSkillBtn");
        EXPECT_FALSE(FindVisible("TestShowSkillPanel")) << error;
        std::vector<std::string> shown;
        // Alerts from earlier cases may still be up, so all are gathered and one of them has to
        // carry this error.
        for (const auto& alert : AllVisible("AlertCanvas/KZ_Alert/info")) shown.push_back(TextOf(*alert));
        EXPECT_THAT(shown, testing::Contains(testing::HasSubstr(error)));
    };
    // Each case spoils one field of a table that is otherwise valid. The last is the largest int:
    // it parses as a number, and has to be refused by the limit of 1000 before that many hits are
    // made.
    const struct {
        Ref<InputField> field;
        const char* text;
        const char* error;
    } cases[] = {
        {Row(0).skillIdInput, "1.5", "'1.5' is not in a correct format"},
        {Row(0).skillCDInput, "nan", "'nan' is not in a correct format"},
        {Part<Skill_Damages_TestUI>(0).addInput, "inf", "'inf' is not in a correct format"},
        {Row(1).skillIdInput, "1", "skill 1 is defined twice"},
        {Part<Skill_Damages_TestUI>(0).damageCountInput, "0", "skill 1 has interval damage without hits"},
        {Part<Skill_Damages_TestUI>(0).damageCountInput, "2147483647", "has at most 1000 hits"},
    };
    for (const auto& [field, text, error] : cases) {
        const std::string before = field->text;
        field->SetText(text);
        expectRefusal(error);
        // Put back, so that the next refusal comes from its own case and not from this one.
        field->SetText(before);
    }
    // Takes away the only part of skill 2. It comes last because nothing restores it.
    Tap(Part<Skill_Buff_TestUI>(1).lessBtn->GetNode());
    expectRefusal("skill 2 has a buff without parts");
}

TEST_F(SkillEditor, AFileThatCannotBeWrittenLeavesBothPanelsOpen) {
    Open();
    // Done after Open, when the editor has already read its skills. With a plain file at
    // Resources/Config, no skillConfig.json can be created below it.
    WriteContent("Resources/Config", "a file in the folder's place");
    Tap("genSkillBtn");
    ExpectError("Resources/Config");
    Tap("trueBtn");
    EXPECT_TRUE(editor);
    // The preview has not settled on an answer, so the developer can still try again or decline.
    EXPECT_FALSE(Visible("TestShowSkillPanel")->Get<TestShowSkillPanel>()->Result.has_value());
}

TEST_F(SkillEditor, ADamagedSkillFileCanOnlyBeLeft) {
    // An empty table is valid: the editor opens without rows, and removing one from it has to do
    // no harm.
    OpenWith({});
    EXPECT_TRUE(editor->skills.empty());
    Tap("tools/lessItemBtn");
    Tap("TestSkillPanel/closeBtn");

    // JSON that breaks off inside its first object, so that reading it fails.
    WriteContent(kSkillFile, "[{");
    ExpectError("");
    Reopen();
    // If a preview opened here, confirming it could replace the damaged file with an empty table.
    Tap("genSkillBtn");
    EXPECT_FALSE(FindVisible("TestShowSkillPanel"));
    Tap("TestSkillPanel/closeBtn");
    EXPECT_FALSE(editor);
}

}  // namespace
