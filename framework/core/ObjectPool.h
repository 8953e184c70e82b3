#pragma once

#include <memory>
#include <vector>

namespace Corvane {

// Keeps up to a number of idle plain objects for reuse; the one released last is handed out first.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(int maxCacheSize) : maxCacheSize(maxCacheSize) {}

    std::unique_ptr<T> Acquire() {
        if (_pool.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(_pool.back());
        _pool.pop_back();
        return object;
    }

    // One that there is no room for is disposed of.
    void Release(std::unique_ptr<T> object) {
        if (object && static_cast<int>(_pool.size()) < maxCacheSize) _pool.push_back(std::move(object));
    }

private:
    int maxCacheSize;
    std::vector<std::unique_ptr<T>> _pool;
};

}  // namespace Corvane
