#pragma once

#include <cstdint>
#include <functional>

namespace test {

// Runs `body` in a copy of this process and waits for it. Gives what it returns, 1 after an exception, which is
// printed, and 128 plus the number of a signal that ended it. The copy ends without running destructors.
int RunInChild(const std::function<int()>& body);

// A number that this process and its children all see and change.
class SharedCounter {
public:
    SharedCounter();
    SharedCounter(const SharedCounter&) = delete;
    ~SharedCounter();

    std::int64_t& operator*() const { return *value; }

private:
    std::int64_t* value;
};

}  // namespace test
