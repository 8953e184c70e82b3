/*
 * Defines filters for single items and for whole lists, and a group that runs both kinds in
 * sequence. The group is a list filter itself, which is what lets it be a step in another group.
 * Get copies the accepted items to a new list and leaves its input unchanged. Filters of a kind
 * run in the order they were added, and the group shares ownership of them.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Corvane {

template <class T>
class IFilter {
public:
    virtual ~IFilter() = default;
    // True when the item stays.
    virtual bool Accept(const T& item) const = 0;
};

template <class Collection>
class ICollectionFilter {
public:
    virtual ~ICollectionFilter() = default;
    virtual Collection Get(const Collection& items) const = 0;
};

template <class T>
class IGroupFilter : public ICollectionFilter<std::vector<T>> {
public:
    virtual void AddFilter(std::shared_ptr<IFilter<T>> filter) = 0;
    virtual void AddColletionFilter(std::shared_ptr<ICollectionFilter<std::vector<T>>> filter) = 0;
};

// A chain of filters: first those for single items, then those for the list, until nothing is left. Groups nest.
template <class T>
class GroupFilter final : public IGroupFilter<T> {
public:
    using List = std::vector<T>;

    void AddFilter(std::shared_ptr<IFilter<T>> filter) override { filter1.push_back(std::move(filter)); }
    void AddColletionFilter(std::shared_ptr<ICollectionFilter<List>> filter) override {
        filter2.push_back(std::move(filter));
    }

    List Get(const List& items) const override {
        List result;
        for (const T& item : items) {
            const auto accepts = [&](const auto& filter) { return filter->Accept(item); };
            // The check stops at the first refusal, so later filters may not see the item. Without
            // item filters it is true and the item stays.
            if (std::all_of(filter1.begin(), filter1.end(), accepts)) result.push_back(item);
        }
        for (const auto& filter : filter2) {
            // A list filter is therefore not handed an empty list here, even when the input was
            // empty.
            if (result.empty()) break;
            // Each step works on the previous one's output, so order matters: from 3, 1, 2, taking
            // the first two and then sorting gives 1, 3, but sorting first gives 1, 2.
            result = filter->Get(result);
        }
        return result;
    }

private:
    std::vector<std::shared_ptr<IFilter<T>>> filter1;
    std::vector<std::shared_ptr<ICollectionFilter<List>>> filter2;
};

}  // namespace Corvane
