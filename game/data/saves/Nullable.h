#pragma once

#include <utility>
#include <vector>

// A list, map or text of a save record. It is used like the container itself, but also knows whether the file had it:
// a bag that was never filled in gets the starting equipment, and an empty one does not.
template <class Container>
class Nullable : public Container {
public:
    using Plain = Container;

    Nullable() = default;
    Nullable(Container value) : Container(std::move(value)), given(true) {}
    Nullable& operator=(Container value) { return *this = Nullable(std::move(value)); }
    Nullable& operator=(std::initializer_list<typename Container::value_type> values) {
        return *this = Container(values);
    }
    Nullable& operator=(const char* text) { return *this = Container(text); }

    bool IsNull() const { return !given && this->empty(); }
    void FillIn(Container value = {}) {
        if (IsNull()) *this = std::move(value);
    }

private:
    bool given = false;
};

template <class T>
using SavedList = Nullable<std::vector<T>>;
