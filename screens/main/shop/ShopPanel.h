#pragma once

#include "framework/core/BaseComponent.h"

// The shop page. Its tab i shows its sub-page i.
class ShopPanel : public BaseComponent {
public:
    void ShowIndex(int index);

    Ref<Node> panelParents;
    Ref<Node> btnParents;

private:
    void OnCreate() override;
};

// Sub-pages that a template may place, and that have no behaviour.
class ShopPanel_Item2 : public BaseComponent {};
class ShopPanel_Item3 : public BaseComponent {};
class ShopPanel_Item3_BoxItem : public BaseComponent {};
