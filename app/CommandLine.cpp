/*
 * Wraps a CLI11 parser so that a program only declares its options and hands over its body.
 * Declared options write through references or callbacks while Run parses, and the body runs after
 * that, so it sees the final values. Run also turns every standard exception, from parsing or from
 * the body, into one line on stderr and an exit status.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/platform/Device.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
    parser->set_version_flag("--version", program + " " + Device::AppVersion());
}

CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& value) {
    parser->add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::function<void(const std::string&)> take) {
    // The name and the callback are copied into the closure because it is called later, inside
    // Run.
    const auto checked = [name, take = std::move(take)](const std::string& text) {
        // With empty values refused here, a string that is still empty after parsing means that
        // the option was not given.
        if (text.empty()) throw CLI::ValidationError(name, "the value is empty");
        try {
            take(text);
        } catch (const std::invalid_argument& error) {
            // As a ValidationError it counts as a parse error, so Run answers with status 2 rather
            // than 1.
            throw CLI::ValidationError(name, error.what());
        }
    };
    parser->add_option_function<std::string>(name, checked, help)->type_name(valueName);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::string& value) {
    // Only the reference is kept: `value` must outlive the call of Run.
    AddOption(name, valueName, help, [&value](const std::string& text) { value = text; });
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
    const std::string name = parser->get_name();
    try {
        parser->parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so this handler has to come first; otherwise --help
        // would be reported as a bad command line.
        return parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", name.c_str(), error.what());
        return kBadCommandLine;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return kFailed;
    }
}
