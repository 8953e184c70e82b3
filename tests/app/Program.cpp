/*
 * Starts a program with three files in the test's folder as its standard streams, and watches it
 * by polling. Input is written in full before the start and output is read back from the files, so
 * no pipe can fill up and block. Ended collects the exit status once and keeps it, and the waiting
 * and signalling methods rely on that.
 */
#include "tests/app/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/data/Files.h"
#include "tests/support/Test.h"

namespace {

// Enough for a sanitized program on a busy machine.
constexpr float kPatienceSeconds = 300;

}  // namespace

Program::Program(std::vector<std::string> command, const std::string& input) {
    static int started = 0;
    pathPrefix = test::TempFolder() + "/program" + std::to_string(++started) + ".";
    Files::Write(pathPrefix + "0", input);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", test::TempFolder().c_str(), 1);

    // Replaced before the pointers are taken, since they point into these strings. A full path
    // stays as it is, because joining a folder with an absolute path gives that path.
    command[0] = PathOf(command[0]);
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        const std::string path = pathPrefix + std::to_string(stream);
        posix_spawn_file_actions_addopen(&streams, stream, path.c_str(), O_RDWR | O_CREAT, 0600);
    }
    const int error = posix_spawn(&process, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Program::~Program() {
    if (Ended()) return;
    Signal(SIGKILL);
    Wait();
}

std::string Program::PathOf(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

bool Program::AwaitOutput(const std::string& text) {
    const auto printed = [&] { return Output().find(text) != std::string::npos; };
    test::AwaitInRealTime([&] { return Ended() || printed(); }, kPatienceSeconds);
    // Looks again, as the text may have come just before the end.
    return printed();
}

void Program::Signal(int number) const {
    // Once the status is collected, the system may give the process number to another program.
    if (!status) kill(process, number);
}

int Program::Wait() {
    test::AwaitInRealTime([this] { return Ended(); }, kPatienceSeconds);
    return status.value_or(-1);
}

std::string Program::Output() const {
    return Files::Read(pathPrefix + "1").value_or("");
}

std::string Program::Errors() const {
    return Files::Read(pathPrefix + "2").value_or("");
}

bool Program::Ended() {
    int result = 0;
    // With WNOHANG, waitpid gives 0 while the program runs. An exit gives its code, death by a
    // signal -1.
    if (!status && waitpid(process, &result, WNOHANG) == process) status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return status.has_value();
}
