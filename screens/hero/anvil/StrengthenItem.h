#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "game/data/GameEnums.h"

class Button;
class Image;
class IntensifyTip;
class Label;
class RoleData;

// The anvil's strengthening tab. Coins buy attempts at the next level of a hero's part. The level belongs to the part,
// whatever is worn on it, and a failed attempt costs as much as one that succeeds.
class StrengthenItem : public Component {
public:
    struct Attempt {
        // The price, whether or not it was paid.
        int cost = 0;
        bool atMaximum = false;
        bool paid = false;
        bool succeeded = false;
    };

    void SetData(RoleType hero, EquipPartType part);
    void UpdateUI();
    void ClickLeveUp();
    void ClickStrengthen_10Btn();
    // One attempt, at the price and the chance that are shown.
    Attempt GetLevelUp();
    void Upload_growup(int totalCost, bool isOne, int attempts, int successes, int partLevel) const;
    // What the part gives at that level, and the name of that statistic.
    static std::string EffectText(EquipPartType part, int level);
    std::string EffectTypeText(EquipPartType part) const;

    Ref<Label> increaseRateValueText;
    Ref<Label> successRateValueText;
    Ref<Image> partBG;
    Ref<Label> partLevelText;
    Ref<Node> partLevelUpImage;
    Ref<Label> partNextLevelText;
    Ref<Label> strengthenEffectText;
    Ref<Label> curLevelEffectText;
    Ref<Node> effectLevelUpImage;
    Ref<Label> nextLevelEffectText;
    // Child 1 is the cost, and child 3 the mark that takes its place at the highest level.
    Ref<Button> strengthenBtn;
    Ref<Button> strengthen_10Btn;
    Ref<Label> strengthenCoinText;
    Ref<Label> strengthenDescText;
    Ref<IntensifyTip> intensifyTip;

    RoleType roleType{};
    EquipPartType partType{};
    std::shared_ptr<RoleData> roleData;
    // The chance and the price of the next attempt.
    float rateValue = 0;
    int costCoin = 0;
    int curLevel = 0;

protected:
    void OnCreate() override;

private:
    int& SavedLevel() const;
    void ShowNextLevel();
    void ShowDescription();
};
