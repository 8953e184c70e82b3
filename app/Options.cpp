/*
 * Turns the command line and the environment into the settings that the game starts with. Declare
 * binds the members to options, and they are filled when the command line is run. A data folder
 * left empty is for the caller to replace with DefaultDataFolder.
 */
#include "app/Options.h"

#include <cstdlib>
#include <stdexcept>

#include "app/CommandLine.h"
#include "engine/data/Numbers.h"

namespace {

constexpr int kHighestPort = 65535;

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // thus look the same to the caller.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void Options::Declare(CommandLine& commandLine) {
    commandLine.AddOption("--data-dir", "DIR", "The folder of the saves, the device's identity and the local server",
                          dataDir);
    // The closure holds `this`, so the Options object must stay where it is until the command line
    // has been run.
    commandLine.AddOption("--server", "HOST[:PORT]", "Play against this game server instead of the built-in one",
                          [this](const std::string& text) { server = ParseServerAddress(text); });
    commandLine.AddFlag("--developer", "Switch the developer keys on", developer);
    commandLine.AddOption("--scene", "NAME", "Start in this scene", scene);
}

std::string DefaultDataFolder() {
    // The convention is to ignore a relative path here.
    if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/brasklet";
    if (const std::string home = Environment("HOME"); !home.empty()) return home + "/.local/share/brasklet";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: give --data-dir");
}

ServerAddress ParseServerAddress(std::string_view text) {
    // In a bracketed address the search starts at the bracket's end, past the colons inside.
    // "[::1]:80" has its ']' at 4 and the colon at 5, which gives the host "::1" and port 80. A
    // bare "::1" is cut at 0 and refused for its empty host.
    const std::size_t colon = text.find(':', text.starts_with('[') ? text.find(']') : 0);
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::optional<int> port =
        colon == std::string_view::npos ? ServerAddress::defaultPort : Numbers::ParseInt(text.substr(colon + 1));
    // A bracket still present here was unpaired or misplaced. Port 0 passes.
    if (host.empty() || host.find_first_of("[] ") != std::string_view::npos || !port || *port < 0 ||
        *port > kHighestPort) {
        throw std::invalid_argument("'" + std::string(text) + "' is not HOST or HOST:PORT");
    }
    return {std::string(host), *port};
}
