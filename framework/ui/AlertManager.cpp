#include "framework/ui/AlertManager.h"

#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"

namespace {

Ref<AlertOK> OpenDialog(std::function<void(const std::any&)> closed) {
    IUIManager& ui = GI::UIMgr();
    return ui
        .Create("FrameworkPrefabs/KZ_AlertOK", {}, PanelMaskMode::Block, ui.AlertCanvas(),
                {Owner::Forever(), std::move(closed)})
        .As<AlertOK>();
}

}  // namespace

IAlertManager& AlertManager::Instance() {
    static AlertManager manager;
    return manager;
}

Ref<UIPanelComponent> AlertManager::Show(std::string text, std::string_view path) {
    IUIManager& ui = GI::UIMgr();
    return ui.Create(path.empty() ? "FrameworkPrefabs/KZ_Alert" : path, std::move(text), PanelMaskMode::None,
                     ui.AlertCanvas(), nullptr);
}

Ref<AlertOK> AlertManager::AlertOK(std::string message, Handler<> onOk) {
    const auto dialog = OpenDialog([onOk = std::move(onOk)](const std::any&) { onOk(); });
    dialog->ShowAlertOK(std::move(message));
    return dialog;
}

Ref<AlertOK> AlertManager::AlertOkAndCancel(std::string message, Handler<> onOk, Handler<> onCancel) {
    const auto dialog = OpenDialog([onOk = std::move(onOk), onCancel = std::move(onCancel)](const std::any& result) {
        const auto* answer = std::any_cast<std::string>(&result);
        if (answer && *answer == ::AlertOK::kOk) onOk();
        if (answer && *answer == ::AlertOK::kCancel) onCancel();
    });
    dialog->ShowAlertAndCancel(std::move(message));
    return dialog;
}

Ref<KZLoadingPanel> AlertManager::ShowLoading(std::string_view tip) {
    if (!loadingPanel) {
        loadingPanel = Template::Load("FrameworkPrefabs/KZ_LoadingPanel")
                           .Instantiate<KZLoadingPanel>(GI::UIMgr().AlertCanvasTransform());
    }
    loadingPanel->GetNode()->SetActive(true);
    loadingPanel->SetTip(tip);
    loadingPanel->GetNode()->SetAsLastSibling();
    return loadingPanel;
}

void AlertManager::HideLoading() {
    if (loadingPanel) loadingPanel->GetNode()->SetActive(false);
}
