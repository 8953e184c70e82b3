#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Log.h"

namespace Corvane {

// Holds items in numbered slots, each item keeping its own number. The slot freed last is used first, and the slots
// double when they run out.
template <class T>
class IndexContainer {
public:
    // `name` stands in the log when it grows.
    IndexContainer(std::string_view name, int capacity) : name(name) { Grow(capacity); }
    virtual ~IndexContainer() = default;

    void Add(std::shared_ptr<T> item) {
        if (m_stack.empty()) Expand();
        const int slot = m_stack.back();
        m_stack.pop_back();
        SetInnerIndex(*item, slot);
        m_array[slot] = std::move(item);
    }

    // Changes nothing unless the item's slot holds this very item. The caller resets the item's number.
    void Remove(T& item) {
        const int slot = GetInnerIndex(item);
        if (slot < 0 || slot >= Capacity() || m_array[slot].get() != &item) return;
        m_stack.push_back(slot);
        m_array[slot].reset();
    }

    int Count() const { return Capacity() - static_cast<int>(m_stack.size()); }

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

    int Capacity() const { return static_cast<int>(m_array.size()); }

    void Expand() {
        Log::Info("{0} Expand, Now Capacity : {1}", name, 2 * Capacity());
        Grow(2 * Capacity());
    }

    void Grow(int capacity) {
        for (int slot = capacity - 1; slot >= Capacity(); --slot) m_stack.push_back(slot);
        m_array.resize(capacity);
    }

    std::string_view name;
    std::vector<std::shared_ptr<T>> m_array;
    std::vector<int> m_stack;
};

}  // namespace Corvane
