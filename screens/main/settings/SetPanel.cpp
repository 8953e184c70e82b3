/*
 * Shows the settings and flips the switches for music, sound effects and vibration. The panel
 * keeps no state of its own: each click inverts the value in GameModel, and what is drawn and
 * uploaded is read back from there. The version and the user id are filled in once, on creation.
 */
#include "screens/main/settings/SetPanel.h"

#include "engine/platform/Device.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/services/Visrator.h"
#include "game/model/GameModel.h"
#include "game/net/EntireManager.h"
#include "game/widgets/ShowImageStatu.h"

REGISTER_COMPONENT(SetPanel, UIPanelComponent, closeBtn, musicButton, effectButton, uidText, versionsText)

namespace {

void Upload(const std::string& switchName, bool on) {
    // Turning the music off sends "Music_False|" under the key "set".
    GameModel::Instance().UploadData("set", switchName + (on ? "_True|" : "_False|"));
}

}  // namespace

void SetPanel::OnCreate() {
    closeBtn->onClick.Add(this, &SetPanel::CloseBtnClick);
    musicButton->onClick.Add(this, &SetPanel::MusicBtnClick);
    effectButton->onClick.Add(this, &SetPanel::EffBtnClick);
    versionsText->text = "version:" + Device::AppVersion();
    uidText->text = "User : " + std::to_string(EntireManager::Instance().NetCtrl->NData().cacheUserId);
    ShowSwitches();
}

void SetPanel::ShowSwitches() {
    const GameModel& model = GameModel::Instance();
    musicButton->GetNode()->Get<ShowImageStatu>()->UpdateStatu(model.audioBgmIsOpen());
    effectButton->GetNode()->Get<ShowImageStatu>()->UpdateStatu(model.audioEffectIsOpen());
}

void SetPanel::MusicBtnClick() {
    GameModel& model = GameModel::Instance();
    model.audioBgmIsOpen(!model.audioBgmIsOpen());
    // Has to follow the change, since it draws whatever the model holds now.
    ShowSwitches();
    Upload("Music", model.audioBgmIsOpen());
}

void SetPanel::EffBtnClick() {
    GameModel& model = GameModel::Instance();
    model.audioEffectIsOpen(!model.audioEffectIsOpen());
    ShowSwitches();
    Upload("Effect", model.audioEffectIsOpen());
}

void SetPanel::ShakeBtnClick() {
    GameModel& model = GameModel::Instance();
    model.visratorIsOpen(!model.visratorIsOpen());
    // Visrator has a flag of its own, which must be set along with the model's. ShowSwitches is
    // not needed, as it draws only music and effects.
    Visrator::Instance().IsOn = model.visratorIsOpen();
    Upload("Shake", model.visratorIsOpen());
}
