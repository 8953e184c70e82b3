#pragma once

#include <string>
#include <string_view>

#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace test {

// Taps as soon as the node is there, and lets a dialog pop in or fade out: no tap gets through meanwhile.
inline void TapAndSettle(std::string_view node) {
    WaitFor(node);
    Tap(node);
    RunSeconds(0.6f);
}

// The newest toast.
inline std::string Toast() {
    return TextOf("MyAlert");
}

}  // namespace test
