/*
 * Opens panels from templates, with an optional mask, and counts the open ones. Component panels
 * and plain panel objects take separate routes that share Instantiate. Plain ones are also listed
 * in dic by template until Release, whereas component panels lower the count themselves.
 * InitCanvas has to find a main canvas before a panel can open there.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/UIObject.h"

Ref<UIPanelComponent> IUIManager::Create(std::string_view path, const std::any& param, PanelMaskMode maskMode,
                                         ClosedCallback closed) {
    return Create(path, param, maskMode, MainCanvas(), std::move(closed));
}

UIManager::UIManager() : templateUIMask(Template::Load("FrameworkPrefabs/UIMask")) {}

UIManager& UIManager::Instance() {
    static UIManager manager;
    return manager;
}

void UIManager::InitCanvas() {
    // A repeated call keeps the alert canvas and only looks up the main one again.
    if (!alertCanvas) {
        const Ref<Node> node = Node::Create("AlertCanvas");
        node->Add<CanvasManager>();
        alertCanvas = node->Get<Canvas>();
    }
    const Ref<Node> main = Scenes::FindActive("Canvas");
    // Returns with mainCanvas unchanged, so it may still refer to the previous scene's canvas.
    if (!main) return Console::Warning("this scene mast contains 'Canvas");
    mainCanvas = main->Get<Canvas>();
}

Ref<UIPanelComponent> UIManager::Create(std::string_view path, const std::any& param, PanelMaskMode maskMode,
                                        const Ref<Canvas>& canvas, ClosedCallback closed) {
    const auto [mask, root] = Instantiate(path, maskMode, canvas->GetNode());
    // A template without a panel component gets the plain base one, so it can still be masked and
    // closed.
    const auto panel = root->GetOrAdd<UIPanelComponent>();
    if (mask) panel->InitMask(mask, maskMode == PanelMaskMode::ClickDisappear);
    panel->InitClosedCallback(std::move(closed));
    // Counted first, because Init may close the panel.
    AddPanelCount(1);
    panel->Init(param);
    return panel;
}

void UIManager::CreateTyped(UITemplateAttribute attribute, const std::function<std::shared_ptr<UIObject>()>& make,
                            const std::any& param, PanelMaskMode maskMode, Ref<Node> parent, ClosedCallback closed) {
    // One that went with its scene never closed, and must not keep its template taken.
    std::erase_if(dic, [](const auto& entry) { return entry.second->IsDestroyed(); });
    // The key is the template, not the class, so two classes that name the same template exclude
    // each other too.
    if (dic.contains(attribute.Url)) {
        Console::Error("重复控件创建请使用UINode");
        throw QuillonFrameworkException();
    }
    const auto [mask, root] = Instantiate(attribute.Url, maskMode, parent ? parent : MainCanvasTransform());
    // make also fills the variable that IUIManager::Create returns, so the opener gets the very
    // object registered here.
    const std::shared_ptr<UIObject> panel = make();
    if (mask) panel->InitMask(mask, maskMode == PanelMaskMode::ClickDisappear);
    // Set before Bind, because Init may close the panel and Close throws while url is empty.
    panel->url = attribute.Url;
    panel->InitClosedCallback(std::move(closed));
    // Also before Bind: if Init closed the panel first, Release would find nothing to erase and
    // the closed panel would be entered afterwards, blocking its template.
    dic.emplace(attribute.Url, panel);
    AddPanelCount(1);
    panel->Bind(root, param);
    if (panel->ActiveSelf()) panel->OnShow();
}

UIManager::Opened UIManager::Instantiate(std::string_view path, PanelMaskMode maskMode, const Ref<Node>& parent) const {
    const bool masked = maskMode == PanelMaskMode::Block || maskMode == PanelMaskMode::ClickDisappear;
    if (!masked && maskMode != PanelMaskMode::None) throw QuillonFrameworkException("Unknown panel mask mode");
    const Template panelTemplate = Template::Load(path);
    if (!panelTemplate) throw QuillonFrameworkException("There is no panel template " + std::string(path));

    const Ref<Node> mask = masked ? templateUIMask.Instantiate(parent) : nullptr;
    try {
        return {mask, panelTemplate.Instantiate(parent)};
    } catch (...) {
        // A panel that fails to instantiate must not leave its mask behind on the parent.
        if (mask) mask->Destroy();
        throw;
    }
}

void UIManager::Release(std::string_view path) {
    dic.erase(std::string(path));
    AddPanelCount(-1);
}

void UIManager::AddPanelCount(int count) {
    // A panel component that was not opened here still subtracts one when it closes; from 0 that
    // would give -1, which is held at 0.
    panelCount = std::max(panelCount + count, 0);
}
