#pragma once

#include <string>
#include <string_view>

#include "framework/ui/AlertOK.h"
#include "framework/ui/KZLoadingPanel.h"

// Opens the framework's own alerts, on the alert canvas. An empty handler is skipped.
class IAlertManager {
public:
    // A message that closes by itself; an empty path means the stock template.
    virtual Ref<UIPanelComponent> Show(std::string text, std::string_view path = {}) = 0;
    // `onOk` runs however the dialog is closed.
    virtual Ref<::AlertOK> AlertOK(std::string message, Handler<> onOk) = 0;
    virtual Ref<::AlertOK> AlertOkAndCancel(std::string message, Handler<> onOk, Handler<> onCancel) = 0;
    // Over every other alert.
    virtual Ref<KZLoadingPanel> ShowLoading(std::string_view tip) = 0;
    virtual void HideLoading() = 0;

protected:
    ~IAlertManager() = default;
};

// Makes the loading overlay once, and from then on only shows and hides it.
class AlertManager final : public IAlertManager {
public:
    static IAlertManager& Instance();

    Ref<UIPanelComponent> Show(std::string text, std::string_view path) override;
    Ref<::AlertOK> AlertOK(std::string message, Handler<> onOk) override;
    Ref<::AlertOK> AlertOkAndCancel(std::string message, Handler<> onOk, Handler<> onCancel) override;
    Ref<KZLoadingPanel> ShowLoading(std::string_view tip) override;
    void HideLoading() override;

private:
    Ref<KZLoadingPanel> loadingPanel;
};
