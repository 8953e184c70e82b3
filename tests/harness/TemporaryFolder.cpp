/*
 * Makes a uniquely named folder in the system's temporary directory and removes it, contents
 * included, when the object dies.
 */
#include "tests/harness/TemporaryFolder.h"

#include <filesystem>

namespace test {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "brasklet-run-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload without an error code would throw, and an exception leaving a destructor ends
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace test
