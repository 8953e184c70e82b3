#pragma once

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UINode.h"

// UINodes that pick up the widgets of their node when they are bound. A widget that is missing stays null.

class TranUINode : public UINode {};
class UISwitchButton : public UINode {};

class UIText : public UINode {
public:
    Ref<Label> srcText;

    void Init(const std::any&) override { srcText = transform->Find<Label>(); }
    // Shows the current language's text for the key.
    void SetText(std::string_view key);
    const std::string& GetText() const { return srcText->text; }
};

class UIImage : public UINode {
public:
    Ref<Image> srcImage;

    void Init(const std::any&) override { srcImage = transform->Find<Image>(); }
};

class UIToggle : public UINode {
public:
    Ref<Toggle> srcToggle;

    void Init(const std::any&) override { srcToggle = transform->Find<Toggle>(); }
};

class UISlider : public UINode {
public:
    Ref<Slider> srcSlider;

    void Init(const std::any&) override { srcSlider = transform->Find<Slider>(); }
};

class UIInputField : public UINode {
public:
    Ref<InputField> srcField;

    void Init(const std::any&) override { srcField = transform->Find<InputField>(); }
};

class UIPanel : public UIImage {};
class UIText_Original : public UIText {};
class UIInputField_Original : public UIInputField {};

class UIButton : public UINode {
public:
    Ref<Button> srcButton;

    void Init(const std::any&) override { srcButton = transform->Find<Button>(); }
    void AddListener(Handler<> action) { srcButton->onClick.Add(std::move(action)); }
};

// With the label of its child "Text".
class UISimpleButton : public UIButton {
public:
    Ref<Label> srcText;

    void Init(const std::any& param) override;
};

// With the image of its child "Icon" as well.
class UIImageButton : public UISimpleButton {
public:
    Ref<Image> srcIcon;

    void Init(const std::any& param) override;
};

// A scroll view with a list of UINodes below its child "Content".
class UIScrollRect : public UINode {
public:
    std::vector<ObjectPtr<UINode>> srcList;
    Ref<ScrollView> srcRect;
    Ref<Node> content;

    void Init(const std::any& param) override;
    // It keeps its place on screen.
    void Add(const ObjectPtr<UINode>& node);
    // These two destroy the UINodes and leave their nodes where they are.
    void Remove(const ObjectPtr<UINode>& node);
    void Clear();
};
