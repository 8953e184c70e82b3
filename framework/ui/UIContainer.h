#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "framework/ui/ItemShelf.h"
#include "framework/ui/UINode.h"

// A list of items that are made from a template child and recycled (see ItemShelf). `Holder` is how an item is held,
// and `Kind` the deriving class, which says how a node becomes an item.
template <class Kind, template <class> class Holder, class Item>
class ItemList {
public:
    int Count() const { return static_cast<int>(cacheObjs.size()); }

    template <class T>
    Holder<T> AddOneTemplate(const Template& pref = {}) {
        const Ref<Node> node = shelf.Acquire(pref);
        const Holder<T> item = Kind::template ItemFor<T>(node);
        cacheObjs.push_back({item, node});
        return item;
    }
    // Releases all items and adds that many.
    template <class T>
    void CreatSizeTemplate(int count, const Template& pref = {}) {
        Clear();
        for (int i = 0; i < count; ++i) AddOneTemplate<T>(pref);
    }

    // Null for an item of another class. A bad index throws std::out_of_range, here and in ReleaseByIndex.
    template <class T>
    Holder<T> GetItemByIndex(int index) const {
        return cacheObjs.at(index).item.template As<T>();
    }

    // Does nothing for an item that is not in the list.
    void Release(const Holder<Item>& item) {
        const auto found = std::ranges::find(cacheObjs, item, &Entry::item);
        if (item && found != cacheObjs.end()) ReleaseByIndex(static_cast<int>(found - cacheObjs.begin()));
    }
    void ReleaseByIndex(int index) {
        const Ref<Node> node = cacheObjs.at(index).node;
        cacheObjs.erase(cacheObjs.begin() + index);
        shelf.JustReleaseItem(node);
    }
    void Clear() {
        while (!cacheObjs.empty()) ReleaseByIndex(0);
    }

protected:
    ItemShelf shelf;

private:
    struct Entry {
        Holder<Item> item;
        Ref<Node> node;
    };

    std::vector<Entry> cacheObjs;
};

class UIContainer;
class UIContainerComponent;
using IUIContainer = ItemList<UIContainer, ObjectPtr, UINode>;
using IUIContainerComponent = ItemList<UIContainerComponent, Ref, BaseComponent>;

// The list as a UINode. Its items are UINodes, a fresh one each time a node is used.
class UIContainer : public UINode, public IUIContainer {
public:
    void Init(const std::any&) override { shelf.Init(transform); }

    template <class T>
    static ObjectPtr<T> ItemFor(const Ref<Node>& node) {
        const ObjectPtr<T> item = Make<T>();
        item->Bind(node);
        return item;
    }
};

// The list as a component. Its items are components that the template carries.
class UIContainerComponent : public BaseComponent, public IUIContainerComponent {
public:
    // For its owner to call before anything else.
    void Init() { shelf.Init(GetNode()); }
    // The template's node.
    const Ref<Node>& TransformRect() const { return shelf.baseTemp(); }

    template <class T>
    static Ref<T> ItemFor(const Ref<Node>& node) {
        return node->Get<T>();
    }
};
