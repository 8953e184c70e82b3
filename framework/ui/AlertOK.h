#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIPanelComponent.h"

// A dialog with an OK button, or with OK and Cancel. Its Result is a std::string, kOk or kCancel.
class AlertOK : public UIPanelComponent {
public:
    static constexpr std::string_view kOk = "OK";
    static constexpr std::string_view kCancel = "Cancel";

    Ref<Node> titleBG;
    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Label> okBtnText;
    Ref<Label> ok1BtnText;
    Ref<Label> cancelBtnText;
    // The first stands alone; the other two stand side by side.
    Ref<Button> okBtn;
    Ref<Button> okBtn1;
    Ref<Button> cancelBtn;

    void ShowAlertOK(std::string message) { Show(std::move(message), false); }
    void ShowAlertAndCancel(std::string message) { Show(std::move(message), true); }
    void IsShowTitle(bool isShow) { titleBG->SetActive(isShow); }
    void SetTitleText(std::string text) { titleText->text = std::move(text); }
    void SetOKBtnTitle(const std::string& text) { okBtnText->text = ok1BtnText->text = text; }
    void SetCancelBtnTitle(std::string text) { cancelBtnText->text = std::move(text); }

private:
    void OnCreate() override;
    void Show(std::string message, bool withCancel);
    void OnOkBtnClick() { Answer(kOk); }
    void OnOkBtn1Click() { Answer(kOk); }
    void OnCancelBtnClick() { Answer(kCancel); }
    void Answer(std::string_view answer);
};
