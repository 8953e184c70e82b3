/*
 * Stores pairs of key and value in one vector, in the order of adding. New entries go through
 * emplace, which searches first and so keeps the keys unique; operator[] and the initializer list
 * build on it. The other lookups share find, and a missing key is an end iterator, false, 0 or an
 * exception, depending on the method.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order in which they were added. Lookups walk the entries, and adding one
// invalidates references to the others.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3} gives
    // a = 3, then b = 2.
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    // The keys are not const here, so callers must leave them alone: a changed key could duplicate
    // another.
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const auto& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(const auto& key) const { return const_cast<OrderedMap&>(*this).find(key); }
    bool contains(const auto& key) const { return find(key) != end(); }

    // Throws std::out_of_range for a missing key.
    Mapped& at(const auto& key) {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("The key '" + KeyText(Key(key)) + "' is not present");
        return found->second;
    }
    const Mapped& at(const auto& key) const { return const_cast<OrderedMap&>(*this).at(key); }
    // Adds a default value for a missing key, so a mere lookup can grow the map; at and find do
    // not.
    Mapped& operator[](const Key& key) { return emplace(key, Mapped{}).first->second; }

    // Leaves an entry of the same key as it is, and then answers false.
    std::pair<iterator, bool> emplace(Key key, Mapped value) {
        if (const auto found = find(key); found != end()) return {found, false};
        entries.emplace_back(std::move(key), std::move(value));
        return {end() - 1, true};
    }
    std::size_t erase(const auto& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        // Later entries move down one place, which keeps the order but invalidates iterators and
        // references from here on.
        entries.erase(found);
        return 1;
    }

    // Order counts: the same pairs added in another order are unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(static_cast<long long>(key));
        }
    }

    std::vector<value_type> entries;
};
