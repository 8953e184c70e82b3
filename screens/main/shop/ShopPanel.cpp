/*
 * Switches the shop between its sub-pages by activating the page at the chosen position and
 * marking the tab at the same position, starting with the first.
 */
#include "screens/main/shop/ShopPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/widgets/ShowImageStatu.h"

REGISTER_COMPONENT(ShopPanel, BaseComponent, panelParents, btnParents)
REGISTER_COMPONENT(ShopPanel_Item2, BaseComponent)
REGISTER_COMPONENT(ShopPanel_Item3, BaseComponent)
REGISTER_COMPONENT(ShopPanel_Item3_BoxItem, BaseComponent)

void ShopPanel::OnCreate() {
    for (int i = 0; i < btnParents->ChildCount(); ++i) {
        btnParents->Child(i)->Get<Button>()->onClick.Add(this, [this, i] { ShowIndex(i); });
    }
    ShowIndex(0);
}

void ShopPanel::ShowIndex(int index) {
    // The loop counts pages but also reaches for the tabs, so each page needs a tab at its
    // position.
    for (int i = 0; i < panelParents->ChildCount(); ++i) {
        panelParents->Child(i)->SetActive(i == index);
        btnParents->Child(i)->Get<ShowImageStatu>()->UpdateStatu(i == index);
    }
}
