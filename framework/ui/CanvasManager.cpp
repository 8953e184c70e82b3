#include "framework/ui/CanvasManager.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(CanvasManager, Component)

void CanvasManager::OnCreate() {
    constexpr int kAlertOrder = 99;
    constexpr int kMainOrder = 9;
    Node& node = *GetNode();
    const auto canvas = node.GetOrAdd<Canvas>();
    if (node.name == "AlertCanvas") canvas->sortingOrder = kAlertOrder;
    if (node.name == "MainCanvas") canvas->sortingOrder = kMainOrder;
    node.KeepAcrossScenes();
}
