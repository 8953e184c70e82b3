#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/equipment/EquipData.h"
#include "game/model/ScreenInterfaces.h"

class ArtifactCtrl;
class BagEquipItem;
class BagGemItem;
class Button;
class RoleAnvilItem;
class RoleBtnParent;
class RoleDescribe;
class RoleUseEquip;

// The hero page. It knows which hero is chosen and keeps the page's blocks up to date, and it owns the bag: its two
// tabs, its order, and the modes for breaking down, for the artifact and for the anvil, which are independent of each
// other.
class RoleBag : public BaseComponent, public IRoleBag {
public:
    // --- The hero, the anvil and the artifact (RoleBag.cpp)

    RoleType ShownRoleType() const override { return roleType; }
    RoleType GetCurShowType() const { return roleType; }
    void UpdateRoleType(RoleType hero);
    void UpdateRoleData() override;
    void UpdateRoleDescribe();
    void UpdateRoleUseEeqip();

    void ShowAnvil(bool isShow) override;
    void SetAnvil_Strengthen(EquipPartType part);
    // Does not bring up the anvil.
    void ShowRoleAndEquipPart(RoleType hero, EquipPartType part);

    void ClickArtifactBtn();
    void CloseArtifactCtrl();
    void CancelArtifact() override;
    // Moves it from the bag to the artifact, if there is room.
    void AddEquipArtifactCtrl(const EquipPtr& equip);
    void UpdateItemArtifactStatu();

    // --- The tabs and their slots (RoleBagItems.cpp)

    void ClickEquipBtn() { OpenTab(ItemType::equip); }
    void ClickGemBtn() { OpenTab(ItemType::gem); }
    void UpdateBagType();
    void ShowAllItem();
    void ClickSortBtn();
    void SelectEquip(int index);
    // Tells each hero's button whether the bag holds something better than he wears.
    void CheckRoleBatterEquip();
    bool GetBatterEquip(RoleType hero) const;

    // --- Breaking down (RoleBagBreakdown.cpp)

    void ClickDecompostionBtn();
    // The first use also ends its guide step: it sets the step's flag and posts NoviceGuide12OverEvent.
    void ClickAutoDecompostionBtn();
    void ShowDecompostion();
    // Shows what the selection would pay.
    void UpdateDecompostion();
    void IsTureDecompostion();
    void IsFalseDecompostion();
    void CancelDecompostion() override;
    void ClickDecompostionAllBtn();
    bool GetDecompostionAllStatu() const;
    void SelectAllEquipDecompostionAll(bool select);
    void UpdateDecompostionAllBtnStatu();
    // Shows the dot that invites a first breakdown.
    void NeedDecompostion();

    // Their children are the slots.
    Ref<Node> equipParent;
    Ref<Node> gemParent;
    // Over the empty gem grid, so that it does not look unfinished.
    Ref<Node> noGemsText;
    Ref<RoleDescribe> roleDescribe;
    Ref<RoleUseEquip> roleUseEquip;
    Ref<RoleBtnParent> roleBtnParent;
    Ref<Button> equipBtn;
    Ref<Button> gemBtn;
    Ref<Button> autoDecompostionBtn;
    Ref<Button> sortBtn;
    Ref<Node> sortTipImage;
    // Child 0 is its tick.
    Ref<Button> decompostionAllBtn;
    Ref<Button> decompostionBtn;
    Ref<Node> decompostionTipImage;
    Ref<Node> decompostionMaskImage;
    Ref<Button> decompostionTrueBtn;
    Ref<Button> decompostionFalseBtn;
    Ref<Node> roleBagItem;
    Ref<RoleAnvilItem> roleAnvilItem;
    // Child 2 of each shows the number.
    Ref<Node> intensifyDecompostion;
    Ref<Node> diamondDecompostion;
    Ref<ArtifactCtrl> artifactCtrl;
    Ref<Button> artifactBtn;

    // Slot i shows entry i.
    std::vector<Ref<BagEquipItem>> bagItems;
    std::vector<Ref<BagGemItem>> gemItems;
    RoleType roleType = RoleType::Soldier;
    DamageType curRoleDamageType = DamageType::physical;
    ItemType showBagType = ItemType::equip;
    bool inDecompostion = false;
    bool isAnvil = false;
    bool strengthen = true;
    // The part on the anvil.
    EquipPartType equipPartType = EquipPartType::head;
    bool isArtifact = false;
    int equipIndex = 0;
    int gemIndex = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void WireButtons();
    void CollectSlots();
    void ShowBagOrAnvil();
    void RefreshAnvil();

    bool OnEquipTab() const { return showBagType == ItemType::equip; }
    void OpenTab(ItemType tab);
    void ShowEquips();
    void ShowGems();

    void SetBreakdownMode(bool on);
    std::vector<EquipPtr> SelectedEquips() const;
    // False when nothing was selected.
    bool BreakDownEquips();
    void BreakDownGems();
};
