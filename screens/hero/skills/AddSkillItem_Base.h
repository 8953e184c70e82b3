#pragma once

#include <string>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/GameEvents.h"

class Button;
class Image;
class Label;
struct BaseSkill;

// One level of a skill: its description, its cooldown and the price of leaving it. The view of the next level picks
// out the numbers that differ from the current level's, and sells nothing.
class AddSkillItem_Base : public BaseComponent {
public:
    static constexpr const char* upColor = "#FFD642";
    static constexpr const char* normalColor = "#673512";

    void SetData(bool nextLevel, const BaseSkill& skill, int level, int slot, Handler<> onShow, Handler<int> onLevelUp);
    // Gives the next level's view the numbers to compare with.
    void SetData2(float cooldown, std::vector<std::string> values);
    void GetSkillLastLevelData(float& cooldown, std::vector<std::string>& values) const;

    void UpdateUI(const BaseSkill& skill, int level);
    void CheckCanClickLevelUpBtn();
    void ClickLevelUpBtn();
    void ClickShowSkill();
    void GetEvent(const GetSkillDebrisEvent& event);

    Ref<Label> nameText;
    Ref<Label> cdText;
    Ref<Image> skillImage;
    Ref<Button> skillBtn;
    Ref<Label> skillLevelText;
    Ref<Label> skillDescText;
    // The price in coins, then in shards.
    Ref<Image> skillExpendImage1;
    Ref<Label> skillExpendText1;
    Ref<Image> skillExpendImage2;
    Ref<Label> skillExpendText2;
    Ref<Button> levelUpBtn;
    Ref<Label> toNextLevelText;
    Ref<Label> nextLevelDescText;

    int index = 0;
    Handler<> showCallBack;
    Handler<int> clickCallBack;
    const BaseSkill* baseSkill = nullptr;
    int skillLevel = 0;
    int costCoin = 0;
    int costSkill = 0;
    // The numbers of the current level, in both views.
    float skillCd = 0;
    std::vector<std::string> strList;
    bool isNextLevel = false;

protected:
    void OnCreate() override;

private:
    void ShowCooldown(const BaseSkill& skill, int level);
    void ShowPrice(const BaseSkill& skill, int level);
    void ShowDescription(const BaseSkill& skill, int level);
};
