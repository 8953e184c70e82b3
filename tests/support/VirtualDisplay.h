#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

// An X server of our own, on a free display number. Windows opened from now on appear on it, and make no sound.
class VirtualDisplay {
public:
    // `options` are Xvfb's.
    explicit VirtualDisplay(std::vector<std::string> options = {"-screen", "0", "1280x1024x24"});
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t server = 0;
};

}  // namespace test
