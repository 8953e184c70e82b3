/*
 * Turns fight events into coloured lines in a list of bounded length. ShowFightLog picks the
 * wording, GenNewText writes it into a line from GetNewText, and UpdatePanelHeight fits the holder
 * when the lines are in. Once the holder has maxCount children, the first is taken over and moved
 * to the end. textDataDic ties a line's node to its equipment, which ClickText looks up.
 */
#include "game/battle/view/LogCtrl.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/GI.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(LogCtrl, Component, logTextTemplate, textParent, scrollRect, templatesH, minCount, maxCount)

namespace {

// For sums and for items.
const Color yellowText = Color::Parse("#fdd835").value();
const Color greenText = Color::Parse("#0a8f08").value();
constexpr int kLinesMadeInAdvance = 5;
// The green of an item's line, and some gem colours, are nearly as dark as the log itself, so the lines that name an
// item are haloed in the colour of parchment. An equipment's name comes in a light rarity colour, which a halo as light
// would swell into a blot, so a loot line's halo is parchment in shade. Both are opaque: where a see-through halo
// overlaps itself, under an underline, it shows dashes.
constexpr Color kGemHalo = Color::Rgb(0xfff6dd);
constexpr Color kLootHalo = Color::Rgb(0xb5b09f);
constexpr float kHaloWidth = 2;

// Has to follow GenNewText, which sets the outline back to 0.
void Halo(Label& line, Color halo) {
    line.outline = kHaloWidth;
    line.outlineColor = halo;
}

std::string EquipLine(const char* format, const EquipData& equip) {
    // {0} takes the rarity's colour and {1} the name, so the formats must keep to these numbers.
    return Format(format, GameModel::equipRarityColors.at(ToIndex(equip.equipRarity)), equip.name);
}

std::string GemLine(const char* format, const GemData& gem) {
    return Format(format, GameModel::gemTypeColors.at(ToIndex(gem.gemType)), gem.gemName, gem.gemLevel, gem.hadCount);
}

std::string ExpLine(const FightExpLog& exp) {
    // The doubled sum is not worked out: a base of 50 reads "50x2".
    return Format(exp.isDouble ? "Experience gained: {0}x2" : "Experience gained: {0}", exp.baseExpValue);
}

std::string LevelUpLine(const RoleData& hero) {
    return Format("Congratulations,{0} have reached level {1}!", hero.name(), hero.level());
}

std::string ShardLine(const SkillDebrisData& shards) {
    return Format("You get skill shards: [{0} x {1}] ", shards.skillName, shards.hadCount);
}

}  // namespace

void LogCtrl::Oninit() {
    hideText.clear();
    // These lines are hidden children of the holder and count towards maxCount. With a maximum of
    // 20, fifteen more are made before the first of these is taken over as the oldest.
    for (int i = 0; i < kLinesMadeInAdvance; ++i) GetNewText();
}

void LogCtrl::ShowFightLog(MyLogType type, const FightLogData& data) {
    // The data must hold the alternative that belongs to the type, or std::get throws.
    switch (type) {
        case MyLogType::getExp: GenNewText(ExpLine(std::get<FightExpLog>(data)), yellowText); break;
        case MyLogType::levelUp: GenNewText(LevelUpLine(*std::get<std::shared_ptr<RoleData>>(data)), yellowText); break;
        case MyLogType::getEquip: LogLoot(std::get<EquipPtr>(data)); break;
        case MyLogType::recycleEquip: LogRecycled(*std::get<EquipPtr>(data)); break;
        case MyLogType::getGem: {
            const std::string line =
                GemLine("You get gem: <color={0}>[{1} lv{2}] x {3}</color>", std::get<GemData>(data));
            Halo(*GenNewText(line, greenText), kGemHalo);
            break;
        }
        case MyLogType::recycleGem: LogRecycled(std::get<GemData>(data)); break;
        case MyLogType::getSkillDebris: GenNewText(ShardLine(std::get<SkillDebrisData>(data)), yellowText); break;
    }
    // Done once after the switch, because a recycling adds two lines.
    UpdatePanelHeight();
}

void LogCtrl::LogLoot(const EquipPtr& equip) {
    // The equipment goes along with the text, which is what makes this line open its details.
    Halo(*GenNewText(EquipLine("You get loot: <color={0}>[<u>{1}</u>]</color>", *equip), greenText, equip), kLootHalo);
}

void LogCtrl::LogRecycled(const EquipData& equip) {
    const auto refund = EquipCtrl::Instance().RecycleEqupip(equip.equipStrengthLevel, equip.equipRarity);
    // No equipment is passed, so a tap on this line does nothing.
    Halo(*GenNewText(EquipLine("You Recycle loot:<color={0}>[{1}]</color>", equip), greenText), kLootHalo);
    GenNewText(Format("You get {0} Diamonds and {1} Forges", refund.diamond, refund.intensify), yellowText);
}

void LogCtrl::LogRecycled(const GemData& gem) {
    const auto refund = EquipCtrl::Instance().RecycleGem(gem.gemType, gem.gemLevel, gem.hadCount);
    Halo(*GenNewText(GemLine("You Recycle gem: <color={0}>[{1} lv{2}] x {3}</color>", gem), greenText), kGemHalo);
    GenNewText(Format("You get {0} Golds and {1} Diamonds", refund.coin, refund.diamond), yellowText);
}

Ref<Label> LogCtrl::GenNewText(std::string text, Color color, EquipPtr equip) {
    const Ref<Node> line = GetNewText();
    // A newly made line comes hidden; one taken over may be visible already.
    line->SetActive(true);
    const Ref<Label> label = line->Get<Label>();
    label->text = std::move(text);
    label->color = color;
    // A line that is taken over may still wear the halo of its former text.
    label->outline = 0;
    // A line without equipment stores a null pointer, which replaces whatever the node had before.
    textDataDic[line.Get()] = std::move(equip);
    return label;
}

// A spare or new hidden line, or the oldest one when the holder is full.
Ref<Node> LogCtrl::GetNewText() {
    // Hidden lines count here too, unlike in UpdatePanelHeight.
    if (textParent->ChildCount() >= maxCount) {
        const Ref<Node> oldest = textParent->Child(0);
        // The old equipment is dropped at once, so the node cannot open it under a new text.
        textDataDic.erase(oldest.Get());
        // Moving the node to the end puts the new text last and leaves the next oldest line as the
        // first child.
        oldest->SetAsLastSibling();
        return oldest;
    }
    if (!hideText.empty()) {
        const Ref<Node> spare = hideText.front();
        hideText.pop_front();
        return spare;
    }
    const Ref<Node> line = logTextTemplate.Instantiate(textParent);
    line->SetActive(false);
    // The handler is added once, when the node is made, so reuse does not stack handlers. It
    // captures the node and not the equipment, which is looked up at the tap.
    line->Child(0)->Get<Button>()->onClick.Add(this, [this, line] { ClickText(line); });
    return line;
}

void LogCtrl::UpdatePanelHeight() {
    const auto shown = std::ranges::count_if(textParent->OwnedChildren(), &Node::ActiveSelf);
    // With 75 a line and a minimum of 7, three lines give a height of 525 and twelve give 900.
    const auto rows = static_cast<float>(std::max(static_cast<int>(shown), minCount));
    textParent->SetSize({textParent->Size().x, templatesH * rows});
    // The scroll comes after the resize, since the position is relative to the holder's size.
    scrollRect->SetNormalizedPosition({0, 0});
}

void LogCtrl::ClickText(const Ref<Node>& line) {
    const auto entry = textDataDic.find(line.Get());
    // Both a missing entry and a null one mean that the line has no equipment to show.
    if (entry == textDataDic.end() || !entry->second) return;
    ShowEquipUI details;
    details.islogText = true;
    details.equipData = entry->second;
    GI::UIMgr().Create("Prefabs/Panel/ShowEquipPanel", details, PanelMaskMode::ClickDisappear);
}
