/*
 * Gives a button its sound: it subscribes to the tap at the start, and each tap asks the sound
 * controller for the effect that clickType selects.
 */
#include "game/data/audio/ClickMusic.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/data/audio/MyAudioCtrl.h"

REGISTER_COMPONENT(ClickMusic, Component, clickType)

void ClickMusic::OnStart() {
    GetNode()->Get<Button>()->onClick.Add(this, &ClickMusic::ClickBtn);
}

void ClickMusic::ClickBtn() {
    // Scenes outside the game proper have styled buttons but no sound controller.
    const Ref<MyAudioCtrl>& audio = MyAudioCtrl::Instance();
    if (!audio) return;
    // Read at each tap, so a type changed after the start counts from the next one.
    switch (clickType) {
        case ClickType::ClickBtn: audio->PlayEffect("qtdianji.mp3"); break;
        case ClickType::OpenPanel: audio->PlayEffect("qttanchuang.mp3"); break;
        case ClickType::ClosePanel: audio->PlayEffect("qtguangbi.mp3"); break;
        case ClickType::None: break;
    }
}
