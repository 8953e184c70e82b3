#pragma once

#include <optional>
#include <string>

#include "tests/support/ChildProcess.h"

// The drive's input. It is read without a buffer, so that after a restart the next process goes on at the next line.
class Script {
public:
    // Without a path it is the standard input. Throws std::runtime_error when the file cannot be opened.
    explicit Script(const std::string& path);
    Script(const Script&) = delete;
    ~Script();

    // The next line that is neither blank nor a comment.
    std::optional<std::string> NextCommand();
    // "file:line" of the line last read.
    std::string Place() const;

private:
    std::optional<std::string> NextLine();

    std::string name;
    int file;
    test::SharedCounter linesRead;
};
