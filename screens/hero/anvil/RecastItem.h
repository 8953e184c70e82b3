#pragma once

#include <string_view>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/equipment/EquipData.h"
#include "screens/hero/anvil/RecastEffectItem.h"

class Button;
class Image;

// The anvil's recasting tab. Forge stones buy a roll of new extra effects for a worn equipment, and one effect of the
// roll may be kept. Every paid roll is reported once, as kept or as dropped.
class RecastItem : public BaseComponent {
public:
    static constexpr int kNoRow = RecastEffectItem::kNoRow;

    void Oninit();
    // `equip` is null for an empty part. Drops the roll that is shown.
    void SetData(RoleType hero, EquipPtr equip);
    // Rolls are free until the anvil's guide has ended.
    void CheckGuideOver();

    void ClickRefineBtn();
    // The guide's roll: free, and with an S effect first. It is empty for equipment that can hold no effect.
    void ClickFirstRefineBtn();
    // Chooses an effect of the roll, and the row that receives it. kNoRow takes the choice back.
    void ClickTargetItems(int row);
    void ClickCurItem(int row);
    // Decides which rows can receive that effect of the roll.
    void SetCurItemCanClick(int targetRow);
    // The first row that the player could give up for the chosen effect; kNoRow when there is nothing to decide.
    int GetFirstNeedEffectIndex() const;
    // Does nothing until both an effect and its row are chosen.
    void ClickKeepNewBtn();
    static void Upload_xilian(std::string_view key, int useLevel, EquipRarity rarity, EquipPartType part, int cost,
                              bool useNew);

    Ref<Label> equipName;
    Ref<Image> equipBg;
    Ref<Image> lightImage;
    Ref<Image> equipIcon;
    Ref<Label> equipLevelText;
    std::vector<Ref<RecastEffectItem>> curRecastItems;
    std::vector<Ref<RecastEffectItem>> targetRecastItems;
    Ref<Button> refineBtn;
    Ref<Label> refineCostText;
    // Its child 0 has a ShowImageStatu.
    Ref<Button> keepNewBtn;

    RoleType roleType{};
    EquipPtr curEquipData;
    // The last roll.
    std::vector<EquipEffect> targetEffects;
    // The receiving row, and the chosen effect of the roll.
    int curIndex = kNoRow;
    int targetIndex = kNoRow;
    int needIntensify = 0;
    bool isFree = false;
    // A paid roll is shown and not yet reported.
    bool clickNewEffect = false;

protected:
    void OnCreate() override;
    void OnHide() override;
    // The hiding that follows the quit comes too late to reach the server.
    void OnAppQuit() override { OnHide(); }

private:
    std::vector<EquipEffect>& curEffects() const { return curEquipData->extraEquipEffects; }
    // How many extra effects the equipment can hold.
    int RowCount() const;
    int RowFor(EquipEffectType type) const;
    void ShowEquip();
    void ShowNoEquip();
    void ShowRoll(std::vector<EquipEffect> effects);
    void AllowKeeping(bool allowed);
    void DropRoll(std::string_view reason);
    void ReportRoll(bool kept) const;
};
