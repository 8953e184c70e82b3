#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Log.h"

namespace Corvane {

template <class T>
class IIndexContainer {
public:
    virtual ~IIndexContainer() = default;

    virtual void Add(std::shared_ptr<T> item) = 0;
    virtual void Remove(T& item) = 0;
    virtual int Count() const = 0;
};

// Holds items in numbered slots, each item keeping its own number. The slot freed last is used first, and the slots
// double when they run out.
template <class T>
class IndexContainer : public IIndexContainer<T> {
public:
    // `name` stands in the log when it grows.
    IndexContainer(std::string_view name, int capacity) : name(name) { Grow(capacity); }

    void Add(std::shared_ptr<T> item) final {
        if (m_stack.empty()) Expand();
        const int slot = m_stack.back();
        m_stack.pop_back();
        SetInnerIndex(*item, slot);
        m_array[slot] = std::move(item);
    }

    // Changes nothing unless the item's slot holds this very item. The caller resets the item's number.
    void Remove(T& item) final {
        const int slot = GetInnerIndex(item);
        if (slot < 0 || slot >= m_curCapacity || m_array[slot].get() != &item) return;
        m_stack.push_back(slot);
        m_array[slot].reset();
    }

    int Count() const final { return m_curCapacity - static_cast<int>(m_stack.size()); }

    // In slot order. `visit` may add and remove items: each slot is read when its turn comes.
    template <class F>
    void ForEach(F visit) const {
        for (std::size_t slot = 0; slot < m_array.size(); ++slot) {
            if (!m_array[slot]) continue;
            const std::shared_ptr<T> held = m_array[slot];
            visit(*held);
        }
    }

private:
    virtual void SetInnerIndex(T& item, int index) = 0;
    virtual int GetInnerIndex(const T& item) const = 0;

    void Expand() {
        Log::Info("{0} Expand, Now Capacity : {1}", name, 2 * m_curCapacity);
        Grow(2 * m_curCapacity);
    }

    void Grow(int capacity) {
        for (int slot = capacity - 1; slot >= m_curCapacity; --slot) m_stack.push_back(slot);
        m_array.resize(capacity);
        m_curCapacity = capacity;
    }

    std::string_view name;
    int m_curCapacity = 0;
    std::vector<std::shared_ptr<T>> m_array;
    std::vector<int> m_stack;
};

}  // namespace Corvane
