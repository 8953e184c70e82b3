#include "framework/ui/AlertOK.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AlertOK, UIPanelComponent, titleBG, titleText, messageText, okBtnText, ok1BtnText, cancelBtnText,
                   okBtn, okBtn1, cancelBtn)

void AlertOK::OnCreate() {
    okBtn->onClick.Add(this, &AlertOK::OnOkBtnClick);
    okBtn1->onClick.Add(this, &AlertOK::OnOkBtn1Click);
    cancelBtn->onClick.Add(this, &AlertOK::OnCancelBtnClick);
}

void AlertOK::Show(std::string message, bool withCancel) {
    okBtn->GetNode()->SetActive(!withCancel);
    okBtn1->GetNode()->SetActive(withCancel);
    cancelBtn->GetNode()->SetActive(withCancel);
    messageText->text = std::move(message);
}

void AlertOK::Answer(std::string_view answer) {
    Result = std::string(answer);
    Close();
}
