/*
 * Hands out the script's commands one at a time, passing over blank lines and those that start
 * with # but counting them, so that Place names the true line.
 */
#include "tests/drive/Script.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/data/Text.h"

// The standard input is duplicated, so that the destructor can close the descriptor in either
// case.
Script::Script(const std::string& path)
    : name(path.empty() ? "input" : path), file(path.empty() ? dup(STDIN_FILENO) : open(path.c_str(), O_RDONLY)) {
    if (file < 0) throw std::system_error(errno, std::generic_category(), name);
}

Script::~Script() {
    close(file);
}

std::optional<std::string> Script::NextCommand() {
    while (const auto line = NextLine()) {
        const std::string_view command = Text::Trim(*line);
        if (!command.empty() && !command.starts_with('#')) return std::string(command);
    }
    return std::nullopt;
}

std::string Script::Place() const {
    return name + ":" + std::to_string(*linesRead);
}

std::optional<std::string> Script::NextLine() {
    std::string line;
    char letter = 0;
    ssize_t count = 0;
    while ((count = read(file, &letter, 1)) == 1 && letter != '\n') line += letter;
    if (count < 0) throw std::system_error(errno, std::generic_category(), "cannot read the script");
    // A last line without a line break still counts; only an end with nothing before it stops the
    // script.
    if (count == 0 && line.empty()) return std::nullopt;
    ++*linesRead;
    return line;
}
