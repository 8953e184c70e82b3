#pragma once

#include <memory>

namespace Corvane {

template <class T>
struct LinkNode {
    LinkNode* prev = nullptr;
    // An unlinked node keeps it, so that a walk standing on the node goes on.
    std::shared_ptr<LinkNode> next;
    std::shared_ptr<T> val;
    // The container that it is linked into, or null.
    const void* container = nullptr;
};

template <class T>
class ILinkContainer {
public:
    virtual ~ILinkContainer() = default;

    virtual void Add(std::shared_ptr<T> item) = 0;
    virtual void Remove(T& item) = 0;
    virtual int Count() const = 0;
};

// Holds items in the order of their adding, each item keeping its own node.
template <class T>
class LinkContainer : public ILinkContainer<T> {
public:
    using Node = LinkNode<T>;

    LinkContainer() = default;
    LinkContainer(const LinkContainer&) = delete;
    LinkContainer& operator=(const LinkContainer&) = delete;

    void Add(std::shared_ptr<T> item) final {
        const auto node = std::make_shared<Node>(Node{tail, nullptr, std::move(item), this});
        SetInnerLinkNode(*node->val, node);
        (tail ? tail->next : head) = node;
        tail = node.get();
        ++m_count;
    }

    // Changes nothing for an item that is not linked into this container.
    void Remove(T& item) final {
        const std::shared_ptr<Node> node = GetInnerLinkNode(item);
        if (!node || node->container != this) return;
        node->container = nullptr;
        (node->next ? node->next->prev : tail) = node->prev;
        (node->prev ? node->prev->next : head) = node->next;
        --m_count;
    }

    int Count() const final { return m_count; }

    // From first to last. `visit` may remove any item.
    template <class F>
    void ForEach(F visit) const {
        for (std::shared_ptr<Node> node = head; node; node = std::shared_ptr<Node>(node->next)) {
            if (node->container) visit(*node->val);
        }
    }

private:
    virtual void SetInnerLinkNode(T& item, const std::shared_ptr<Node>& node) = 0;
    virtual std::shared_ptr<Node> GetInnerLinkNode(const T& item) const = 0;

    std::shared_ptr<Node> head;
    Node* tail = nullptr;
    int m_count = 0;
};

}  // namespace Corvane
