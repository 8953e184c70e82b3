/*
 * Sends a tap to the handler given by SetClickAct, or shows the unlock text while locked. Being
 * raised and being locked are independent: SetShow swaps two child nodes, while SetActive sets the
 * tint and what a tap does.
 */
#include "screens/main/bars/BtnItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(BtnItem, Component, disableColor, nulockStr)

void BtnItem::OnCreate() {
    offImage = GetNode()->Child(1);
    onImage = GetNode()->Child(2);
    GetNode()->Get<Button>()->onClick.Add(this, &BtnItem::ClickItem);
}

void BtnItem::SetClickAct(int buttonIndex, Handler<int, bool> callback) {
    index = buttonIndex;
    btnAct = std::move(callback);
}

void BtnItem::SetShow(bool up) {
    onImage->SetActive(up);
    offImage->SetActive(!up);
}

void BtnItem::SetActive(bool active) {
    isActive = active;
    for (const Ref<Node>& child : GetNode()->Children()) {
        // Only direct children are tinted, and those without a Graphic are skipped. Unlocking
        // resets them to the default colour.
        if (const auto graphic = child->Find<Graphic>()) graphic->color = active ? Color{} : disableColor;
    }
}

void BtnItem::ClickItem() {
    if (isActive) {
        btnAct(index, true);
        MyAudioCtrl::Instance()->PlayEffect("qttanchuang.mp3");
    } else {
        GameModel::Instance().ShowAlert(nulockStr);
        MyAudioCtrl::Instance()->PlayEffect("qtdianji.mp3");
    }
}
