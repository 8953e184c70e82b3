/*
 * Fills the list with the maps of the chosen tab and turns a paid row into the panel's Result.
 * Oninit gives each entry two handlers bound to this panel: ClickItem, which a row calls once it
 * is paid for, and ShowEquip, which its drop icons call. The bubble's state is the pair showLevel
 * and showEquipConfig, set together in ShowEquip and cleared together in HideEquip.
 */
#include "screens/main/maps/SelectMapPanel.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/data/StaticData.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/ModelAccess.h"
#include "game/widgets/ShowImageStatu.h"
#include "screens/main/maps/BaseListView2.h"
#include "screens/main/maps/SelectMapLevelItem.h"

REGISTER_COMPONENT(SelectMapPanel, UIPanelComponent, closeBtn, view2, showEquip, titleImage, smallBtn, bigBtn,
                   ticketsADBtn)

namespace {

// The first tab has indexes 0 to 20, which are maps 1 to 21. The second starts at index 21.
constexpr int kMapsInFirstTab = 21;

}  // namespace

bool SelectMapPanel::SortMapStruct(const MapStruct& a, const MapStruct& b) {
    const bool bothPassed = SelectMapLevelItem::IsPassed(a.index) && SelectMapLevelItem::IsPassed(b.index);
    // With indexes 0 to 2 passed and 3 and 4 not, the order is 2, 1, 0, 3, 4. A mixed pair may use
    // the plain order because passed maps have the lower indexes.
    return bothPassed ? a.index > b.index : a.index < b.index;
}

bool SelectMapPanel::CheckCanFreeTicketsCount() {
    return ModelAccess::Local().freeADTickets < StaticData::maxFreeTicketsCount;
}

void SelectMapPanel::OnCreate() {
    closeBtn->onClick.Add(this, &SelectMapPanel::Close);
    smallBtn->onClick.Add(this, [this] { ClickTab(true); });
    bigBtn->onClick.Add(this, [this] { ClickTab(false); });
    ticketsADBtn->onClick.Add(this, &SelectMapPanel::ClickTicketsBtn);
    // Stays 0 if the player closes the panel without paying for a map.
    Result = 0;
    HideEquip();
    Oninit(true);
    ShowTicketsBtn();
}

void SelectMapPanel::OnFrame() {
    if (showLevel != kNoLevel && Pointer::PressedThisFrame()) HideEquip();
}

void SelectMapPanel::Oninit(bool firstTab) {
    isShowSmallLevel = firstTab;
    titleImage->UpdateStatu(firstTab);
    smallBtn->GetNode()->Get<ShowImageStatu>()->UpdateStatu(firstTab);
    bigBtn->GetNode()->Get<ShowImageStatu>()->UpdateStatu(!firstTab);

    // The end is exclusive: a maximum of 30 gives the second tab indexes 21 to 29. With 21 or less
    // it is empty.
    const int end = firstTab ? kMapsInFirstTab : MonsterConfigCtrl::Instance().GetMaxMonsterLevel();
    std::vector<MapStruct> maps;
    for (int index = firstTab ? 0 : kMapsInFirstTab; index < end; ++index) {
        maps.push_back({index, {this, &SelectMapPanel::ClickItem}, {this, &SelectMapPanel::ShowEquip}});
    }
    std::ranges::sort(maps, SortMapStruct);
    // Each entry travels in a std::any, and the row casts it back to exactly MapStruct.
    view2->SetItemData(maps);
}

void SelectMapPanel::ClickTab(bool firstTab) {
    // Oninit scrolls to the top, so a tap on the open tab must not reach it.
    if (firstTab == isShowSmallLevel) return;
    // The rebuild destroys the rows, and with them the icon that the bubble stands at.
    HideEquip();
    Oninit(firstTab);
}

void SelectMapPanel::ClickItem(int mapIndex) {
    // Shifted by one so that the first map differs from 0, which means none.
    Result = mapIndex + 1;
    Close();
}

void SelectMapPanel::ClickTicketsBtn() {
    // ShowTicketsBtn goes along as the callback, so that the button can disappear once the free
    // tickets are used up.
    GI::UIMgr().Create("Prefabs/Panel/GetTicketsPanel", {}, PanelMaskMode::ClickDisappear,
                       {this, &SelectMapPanel::ShowTicketsBtn});
}

void SelectMapPanel::ShowTicketsBtn() {
    ticketsADBtn->GetNode()->SetActive(CheckCanFreeTicketsCount());
}

void SelectMapPanel::ShowEquip(const MapEquipItem& item) {
    // A second click on the same icon closes the bubble. Map and equipment are both compared, as
    // one equipment can drop on several maps.
    if (showLevel == item.GetLevel() && showEquipConfig == item.GetEquipConfig()) return HideEquip();
    showLevel = item.GetLevel();
    showEquipConfig = item.GetEquipConfig();

    std::string typeName{EnumName(showEquipConfig->equipType)};
    std::ranges::replace(typeName, '_', ' ');
    showEquip->Child(0)->Get<Label>()->text = std::move(typeName);
    showEquip->SetLocalPosition(CalPositionAt(*item.GetNode(), *GetNode()));
    showEquip->SetActive(true);
}

void SelectMapPanel::HideEquip() {
    showEquip->SetActive(false);
    showEquipConfig = nullptr;
    // Not 0, which is the index of the first map.
    showLevel = kNoLevel;
}
