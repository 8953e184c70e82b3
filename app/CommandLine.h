#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

// The frame of each program: its options, --help and --version, and one clear line for whatever goes wrong. It keeps
// CLI11, which is slow to compile, in one source file.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void AddFlag(const std::string& name, const std::string& help, bool& value);
    // A name without dashes is a positional argument. `take` refuses a value by throwing std::invalid_argument.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   std::function<void(const std::string&)> take);
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help, std::string& value);

    // Reads the arguments and runs the program. Gives the exit status: the program's own, 1 after an exception, and 2
    // for a bad command line.
    int Run(int argc, const char* const* argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> parser;
};
