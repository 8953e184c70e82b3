#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/UINode.h"

// Gets an item's index.
using OnSelectEventHandle = Handler<int>;

// The tweens of one movement, which the next one cuts off.
class TweenBatch {
public:
    TweenBatch() = default;
    TweenBatch(const TweenBatch&) = delete;
    TweenBatch& operator=(const TweenBatch&) = delete;
    ~TweenBatch() { CleanTweens(); }

    void SetTween(Tween tween) { tweens.push_back(std::move(tween)); }
    void CleanTweens();

private:
    std::vector<Tween> tweens;
};

// One button of a selection bar. Its icon moves and grows while it is selected.
class ISelectionBarTemplate {
public:
    // Differences up to this are not worth a tween.
    static constexpr float minDiff = 0.01f;

    // May be null.
    Ref<Node> iconRect;
    Ref<Button> btn_change;
    bool InSelect = false;
    // Told on a tap.
    Signal<int> selectEvent;

    // The icon rests where it stands at the first call. `ev` replaces the earlier listeners.
    void Init(int index, Vec2 selectOffPos, OnSelectEventHandle ev);
    void PlaySelectAnim(bool selected, float selectScale, float time);
    // Puts the icon back at rest.
    void Reset();
    void OnBtn() const { selectEvent(itemIndex); }

    int Index() const { return itemIndex; }
    virtual Ref<Node> ItemNode() const = 0;

protected:
    ~ISelectionBarTemplate() = default;

    TweenBatch twns;

private:
    int itemIndex = 0;
    std::optional<Vec2> basePos;
    Vec2 selectPos;
};

// The item as a UINode: a button with a child "Icon".
class SelectionBarTemplate : public UINode, public ISelectionBarTemplate {
public:
    using ISelectionBarTemplate::Init;
    void Init(const std::any& param) override;
    Ref<Node> ItemNode() const override { return transform; }

protected:
    void OnDestroy() override { twns.CleanTweens(); }
};

// Both kinds of item offer their bar the same.
using ISelectionBarTemplateComponent = ISelectionBarTemplate;

// The item as a component.
class SelectionBarTemplateComponent : public BaseComponent, public ISelectionBarTemplateComponent {
public:
    Ref<Node> ItemNode() const override { return GetNode(); }

protected:
    void OnStart() override;
};
