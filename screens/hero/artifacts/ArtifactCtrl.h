#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/data/equipment/EquipData.h"

class ArtifactEquipItem;
class Button;
class Image;
class Label;

// The panel of a hero's artifact, which grows by smelting legendary and mythic equipment. What is placed for smelting
// is saved and shared by all heroes: it goes to whoever is shown when the player smelts.
class ArtifactCtrl : public Component {
public:
    struct Progress {
        int level = 0;
        int exp = 0;
    };
    static constexpr int maxItems = 5;

    void Oninit();
    void SetType(RoleType hero);
    void SetHideCallBack(Handler<> callBack) { hideCallBack = std::move(callBack); }
    // With `isTween` the bar of the hero's own experience is left to its running animation.
    void UpdateUI(bool isTween);
    void UpdateEquips();
    void UpdateArtifactIcon(int level);
    void HideArtifact();

    static std::vector<EquipPtr>& curEquips();
    static bool CheckIsNotFull();
    // Places equipment that the caller has taken out of the bag.
    void AddEquip(EquipPtr equip);
    // Fills the free places from the bag.
    void ClcikAddBtn();
    void GetPlayerBagEquip();
    // Opens the details of a placed equipment, from where it can be taken back.
    void ClickEquipItem(const EquipPtr& equip);
    void ClickSmeltBtn();

    static int GetArtifactEquipsExp();
    // Spends the experience on as many levels as it pays for.
    static Progress GetMoreExpResultLevel(int level, int exp);
    // The statistic on that bonus line.
    EquipEffectType GetArtifactEffect(int line) const;

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> levelText;
    // The bar of the hero's own experience, and behind it the bar with what is placed.
    Ref<Image> curValueImage;
    Ref<Image> addValueImage;
    Ref<Label> valueText;
    // Its children are the labels of the bonus lines.
    Ref<Node> effectParent;
    std::vector<Ref<ArtifactEquipItem>> artifactEquipItems;
    Ref<Button> addBtn;
    Ref<Button> smeltBtn;
    Ref<Button> closeBtn;
    // Each hero's icons, from the plainest to the grandest.
    std::vector<Sprite> artifactSprites1;
    std::vector<Sprite> artifactSprites2;
    std::vector<Sprite> artifactSprites3;
    std::vector<Sprite> artifactSprites4;
    std::vector<Sprite> artifactSprites5;

    RoleType roleType{};
    Handler<> hideCallBack;
    int curLevel = 0;
    int curExp = 0;
    // The experience of what is placed, and where smelting it would lead.
    int hadExp = 0;
    int nextLevel = 0;
    int nextExp = 0;

protected:
    void OnCreate() override;

private:
    void ShowBonuses();
    void ShowExperience(bool isTween);
    int NeededExp() const;
    // That much experience as a share of what the current level needs.
    float BarShare(int exp) const;
    void AnimateBar(bool levelRose);
    void TakeBack(const EquipPtr& equip);

    Sequence fillAmountTween;
};
