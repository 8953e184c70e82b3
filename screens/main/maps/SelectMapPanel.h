#pragma once

#include "framework/ui/UIPanelComponent.h"
#include "screens/main/maps/MapEquipItem.h"

class MyListView2;
class ShowImageStatu;

// Lists the maps in two tabs, for the player to play a passed one again. Its Result is an int: the number of the map
// that has been paid for, or 0. The opener starts the map.
class SelectMapPanel : public UIPanelComponent {
public:
    // The entry of one row.
    struct MapStruct {
        // From 0.
        int index = 0;
        Handler<int> startLevelCallBack;
        MapEquipItem::CallBack showEquipCallBack;
    };

    // Whether `a` is listed first. The passed maps lead, the latest on top; the others follow in their order.
    static bool SortMapStruct(const MapStruct& a, const MapStruct& b);
    static bool CheckCanFreeTicketsCount();
    // Where `from` stands in the space of `at`.
    static Vec2 CalPositionAt(const Node& from, const Node& at) { return at.CanvasToLocal(from.CanvasPosition()); }

    void Oninit(bool firstTab);
    void ClickItem(int mapIndex);
    void ClickTicketsBtn();
    // Names the type of a drop in a bubble at its icon.
    void ShowEquip(const MapEquipItem& item);
    void HideEquip();

    Ref<Button> closeBtn;
    Ref<MyListView2> view2;
    // The bubble. Its first child is its text.
    Ref<Node> showEquip;
    Ref<ShowImageStatu> titleImage;
    // The tabs of the early and of the late maps. Each carries a ShowImageStatu.
    Ref<Button> smallBtn;
    Ref<Button> bigBtn;
    Ref<Button> ticketsADBtn;

private:
    static constexpr int kNoLevel = -1;

    void OnCreate() override;
    void OnFrame() override;
    void ClickTab(bool firstTab);
    void ShowTicketsBtn();

    // The drop whose bubble is shown.
    int showLevel = kNoLevel;
    const EquipConfig* showEquipConfig = nullptr;
    bool isShowSmallLevel = true;
};
