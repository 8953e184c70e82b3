#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "framework/ui/SelectionBarItem.h"
#include "framework/ui/UIContainer.h"

// Only a horizontal bar lays its items out; the others leave them where the template put them.
enum class EExpandDir { Horizontal = 1, Vertical, Grid };
BOOST_DESCRIBE_ENUM(EExpandDir, Horizontal, Vertical, Grid)

// A row of buttons below the child "Btns", of which the selected one is wider, with the child "Cursor" sliding under
// it.
class ISelectionBar {
public:
    // The selected item's width factor, and its icon's scale.
    float selectScale = 1.2f;
    // How far the selected item's icon moves.
    float selectOffpos = 10;
    EExpandDir expandDir = EExpandDir::Horizontal;
    float changeTime = 0.5f;
    // For templates and for reading; code sets it with SetNeedCursor.
    bool needCursor = false;
    float spacing = 0;
    // Of one item; only the width counts.
    Vec2 baseSize{1, 1};
    // Told after each selection, also of the same item.
    Signal<int> selectEvent;

    // Makes that many items from the container, and throws without one. Select one afterwards.
    void EnsureSize(int count);
    // A bad index throws std::out_of_range and changes nothing.
    void SetSelect(int index);
    void SetNeedCursor(bool value);

protected:
    // An item of either kind, for as long as it lives.
    struct Item {
        template <class Holder>
        Item(const Holder& holder) : life(holder.Get()), item(holder.Get()) {}
        ISelectionBarTemplate* operator->() const;

        Ref<Tracked> life;
        ISelectionBarTemplate* item;
    };

    ~ISelectionBar() = default;

    void InitParts(const Node& bar, const std::vector<Item>& items);
    template <class T, class Container>
    static std::vector<Item> Refill(Container& container, int count) {
        container.template CreatSizeTemplate<T>(count);
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) items.emplace_back(container.template GetItemByIndex<T>(i));
        return items;
    }

    TweenBatch queTweens;

private:
    virtual Owner BarOwner() const = 0;
    virtual std::vector<Item> MakeItems(int count) = 0;

    void Adopt(const std::vector<Item>& items);
    void UpdataUI();
    // Starts the item towards its place, and returns the position and size that it will have.
    std::pair<Vec2, Vec2> Arrange(int index);

    Ref<Node> cursorTran;
    int curSelect = 0;
    Vec2 basePos;
    std::vector<Item> allBtns;
};

// The bar as a UINode. Its items are the children "Template", "Template (1)", ... of "Btns"; when there is only one
// child, it is the template of a container.
class SelectionBar : public UINode, public ISelectionBar {
public:
    void Init(const std::any& param) override;

protected:
    void OnDestroy() override { queTweens.CleanTweens(); }

private:
    Owner BarOwner() const final { return this; }
    std::vector<Item> MakeItems(int count) final { return Refill<SelectionBarTemplate>(*btnContainer, count); }

    ObjectPtr<UIContainer> btnContainer;
    Ref<Node> tranContainer;
};

class ISelectionBarComponent : public ISelectionBar {
public:
    // For its owner to call before anything else.
    virtual void Init() = 0;

protected:
    ~ISelectionBarComponent() = default;
};

// The bar as a component.
class SelectionBarComponent : public BaseComponent, public ISelectionBarComponent {
public:
    // The items come from a UIContainerComponent on "Btns", instead of being there already.
    bool UseContainer = false;

    void Init() override;

private:
    Owner BarOwner() const final { return this; }
    std::vector<Item> MakeItems(int count) final { return Refill<SelectionBarTemplateComponent>(*btnContainer, count); }

    Ref<UIContainerComponent> btnContainer;
};
