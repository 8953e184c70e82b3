#pragma once

#include <string>

namespace test {

// A data folder for one run, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path;
};

}  // namespace test
