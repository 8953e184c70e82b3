#pragma once

#include <memory>
#include <string>

// A connect that is under way. It ends during a later frame.
struct ConnectResult {
    bool done = false;
    // Empty when it succeeded.
    std::string failure;
};

using PendingConnect = std::shared_ptr<const ConnectResult>;
