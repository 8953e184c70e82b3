#pragma once

#include <vector>

// Gives the time to each item once, in order. An item may take itself out of the list, or empty it, as it advances.
template <class Pointer>
void AdvanceEach(const std::vector<Pointer>& items, float seconds) {
    for (std::size_t i = 0; i < items.size();) {
        const Pointer item = items[i];
        item->AddTime(seconds);
        if (i < items.size() && items[i] == item) ++i;
    }
}
