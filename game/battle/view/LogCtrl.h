#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/data/equipment/EquipData.h"
#include "game/model/FightEnums.h"
#include "game/model/FightLogData.h"

class Label;
class ScrollView;

// The fight log: the latest experience, level-ups and loot. A tap on a line of loot opens the equipment's details.
class LogCtrl : public Component {
public:
    void ShowFightLog(MyLogType type, const FightLogData& data);
    Ref<Label> GenNewText(std::string text, Color color, EquipPtr equip = nullptr);
    // Fits the holder to its lines and scrolls to the newest.
    void UpdatePanelHeight();
    void ClickText(const Ref<Node>& line);

    // A label whose first child is a button.
    Template logTextTemplate;
    Ref<Node> textParent;
    Ref<ScrollView> scrollRect;
    float templatesH = 75;
    // The holder is never shorter than minCount lines, and never holds more than maxCount.
    int minCount = 7;
    int maxCount = 20;

protected:
    void OnCreate() override { Oninit(); }

private:
    void Oninit();
    Ref<Node> GetNewText();
    void LogLoot(const EquipPtr& equip);
    void LogRecycled(const EquipData& equip);
    void LogRecycled(const GemData& gem);

    // Spare lines, taken before a new one is made.
    std::deque<Ref<Node>> hideText;
    std::map<const Node*, EquipPtr> textDataDic;
};
