/*
 * Starts Xvfb and points this process's environment at it. The constructor returns only after the
 * server has reported its display number through a pipe, and the destructor ends the server.
 */
#include "tests/support/VirtualDisplay.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace test {

VirtualDisplay::VirtualDisplay(std::vector<std::string> options) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    options.insert(options.begin(), {"Xvfb", "-displayfd", std::to_string(ends[1]), "-noreset"});
    std::vector<char*> command;
    for (std::string& word : options) command.push_back(word.data());
    // The pointers lead into the strings of options, which must not change until the spawn; the
    // null ends the list.
    command.push_back(nullptr);
    if (posix_spawnp(&server, command[0], nullptr, nullptr, command.data(), environ) != 0) {
        throw std::runtime_error("cannot start Xvfb");
    }
    // Were our copy of the write end left open, the read below would wait for ever if the server
    // died without answering.
    close(ends[1]);
    std::string name = ":";
    // The server writes its number and a newline, so "99\n" becomes ":99".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
    // Without a session, the D-Bus library would try to start one for this display, and leak in failing.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(server, nullptr, 0);
}

}  // namespace test
