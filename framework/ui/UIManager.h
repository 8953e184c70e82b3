#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ObjectPtr.h"
#include "framework/ui/PanelMaskMode.h"
#include "framework/ui/UIPanelComponent.h"

class UIObject;

// The template of a plain panel class, which declares it as `static constexpr UITemplateAttribute kTemplate{"..."}`.
struct UITemplateAttribute {
    std::string_view Url;
};

// Opens panels.
//
//     GI::UIMgr().Create("Prefabs/Panel/SkinPanel", role, PanelMaskMode::ClickDisappear, {this,
//     &Roster::OnSkinChosen});
class IUIManager {
public:
    using PanelRegistry = std::map<std::string, std::shared_ptr<UIObject>, std::less<>>;

    // Makes the alert canvas if there is none, and takes the scene's node "Canvas" as the main canvas.
    virtual void InitCanvas() = 0;
    virtual Ref<Canvas> MainCanvas() const = 0;
    // It lies over the main canvas and outlives scene changes.
    virtual Ref<Canvas> AlertCanvas() const = 0;
    Ref<Node> MainCanvasTransform() const { return MainCanvas()->GetNode(); }
    Ref<Node> AlertCanvasTransform() const { return AlertCanvas()->GetNode(); }

    // On the main canvas. A missing template throws and leaves nothing behind.
    Ref<UIPanelComponent> Create(std::string_view path, const std::any& param = {},
                                 PanelMaskMode maskMode = PanelMaskMode::None, ClosedCallback closed = {});
    virtual Ref<UIPanelComponent> Create(std::string_view path, const std::any& param, PanelMaskMode maskMode,
                                         const Ref<Canvas>& canvas, ClosedCallback closed) = 0;

    // Opens a plain panel object, a UIObject with a UITemplateAttribute; without a parent, on the main canvas. Only one
    // of a template can be open.
    template <class T>
    ObjectPtr<T> Create(const std::any& param = {}, PanelMaskMode maskMode = PanelMaskMode::None,
                        const Ref<Node>& parent = nullptr, ClosedCallback closed = {}) {
        ObjectPtr<T> panel;
        const auto make = [&panel] { return (panel = T::template Make<T>()).Shared(); };
        CreateTyped(T::kTemplate, make, param, maskMode, parent, std::move(closed));
        return panel;
    }
    // The open plain panel objects, by template.
    virtual const PanelRegistry& GetAllPanel() const = 0;

    virtual int GetPanelCount() const = 0;
    // The count stops at 0.
    virtual void AddPanelCount(int count) = 0;

protected:
    ~IUIManager() = default;

private:
    virtual void CreateTyped(UITemplateAttribute attribute, const std::function<std::shared_ptr<UIObject>()>& make,
                             const std::any& param, PanelMaskMode maskMode, Ref<Node> parent,
                             ClosedCallback closed) = 0;
};

// Keeps the two canvases and the count of open panels.
class UIManager final : public IUIManager {
public:
    static UIManager& Instance();

    void InitCanvas() override;
    Ref<Canvas> MainCanvas() const override { return mainCanvas; }
    Ref<Canvas> AlertCanvas() const override { return alertCanvas; }

    using IUIManager::Create;
    Ref<UIPanelComponent> Create(std::string_view path, const std::any& param, PanelMaskMode maskMode,
                                 const Ref<Canvas>& canvas, ClosedCallback closed) override;
    const PanelRegistry& GetAllPanel() const override { return dic; }
    // A plain panel object has closed.
    void Release(std::string_view path);

    int GetPanelCount() const override { return panelCount; }
    void AddPanelCount(int count) override;

private:
    struct Opened {
        Ref<Node> mask;
        Ref<Node> root;
    };

    UIManager();
    void CreateTyped(UITemplateAttribute attribute, const std::function<std::shared_ptr<UIObject>()>& make,
                     const std::any& param, PanelMaskMode maskMode, Ref<Node> parent, ClosedCallback closed) override;
    Opened Instantiate(std::string_view path, PanelMaskMode maskMode, const Ref<Node>& parent) const;

    Ref<Canvas> mainCanvas;
    Ref<Canvas> alertCanvas;
    Template templateUIMask;
    PanelRegistry dic;
    int panelCount = 0;
};
