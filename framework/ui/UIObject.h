#pragma once

#include <string_view>

#include "framework/ui/PanelFrame.h"
#include "framework/ui/UINode.h"

// The frame of a plain panel object. It has one closed callback, which a later one replaces.
class IUIObject : public PanelFrame {
public:
    void InitClosedCallback(ClosedCallback closedCallback) final {
        m_closedCallback.Clear();
        PanelFrame::InitClosedCallback(std::move(closedCallback));
    }

protected:
    ~IUIObject() = default;
};

// A whole panel as a plain object. A subclass names its template in a UITemplateAttribute and is opened with
// IUIManager::Create<T>. See PanelFrame for the mask and the result.
class UIObject : public UINode, public IUIObject {
public:
    // Only a panel whose Init runs this one plays its close effects.
    void Init(const std::any& param) override;
    // The mask goes and the template is free again at once; the callback waits for the effects. Throws for an object
    // that the manager did not open.
    void Close() override;

private:
    friend class UIManager;

    Owner FrameOwner() const final { return this; }
    void OnClick_Mask() final { Close(); }
    void DestroyPanel();

    std::string_view url;
};
