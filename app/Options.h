#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/net/protocol/ServerAddress.h"

class CommandLine;

// How the game is to be started.
struct Options {
    static constexpr const char* kFirstScene = "LoadScene";

    // Lets the command line set the members.
    void Declare(CommandLine& commandLine);

    std::string dataDir;
    // Without one the game brings its own.
    std::optional<ServerAddress> server;
    bool developer = false;
    std::string scene = kFirstScene;
};

// $XDG_DATA_HOME/brasklet. Throws std::runtime_error when the environment names no home.
std::string DefaultDataFolder();
// From "HOST", "HOST:PORT" or "[IPV6]:PORT". Throws std::invalid_argument for anything else.
ServerAddress ParseServerAddress(std::string_view text);
