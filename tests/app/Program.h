#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// One of the built programs, running without a display or a sound card, with the test's folder as its home.
class Program {
public:
    // `command` starts with a program's name or full path.
    explicit Program(std::vector<std::string> command, const std::string& input = {});
    Program(const Program&) = delete;
    ~Program();

    static std::string PathOf(const std::string& name);

    // False when the program ends, or five minutes pass, without printing the text.
    bool AwaitOutput(const std::string& text);
    void Signal(int number) const;
    // The exit status; -1 for a crash, and for a program that has not ended within five minutes.
    int Wait();

    std::string Output() const;
    std::string Errors() const;

private:
    bool Ended();

    // Of the three files that stand for its streams.
    std::string pathPrefix;
    pid_t process = 0;
    std::optional<int> status;
};
