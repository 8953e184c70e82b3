/*
 * Runs a function in a forked copy of the process and turns the way it ended into one number. A
 * SharedCounter carries further results across; it has to be made before the fork, or each side
 * would have a page of its own.
 */
#include "tests/support/ChildProcess.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <system_error>

namespace test {
namespace {

constexpr int kSignalledBase = 128;

[[noreturn]] void BeChild(const std::function<int()>& body) {
    // The child does not outlive the parent thread that waits for it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = 1;
    try {
        status = body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // _exit does not flush the streams, so what the child printed would be lost.
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace

int RunInChild(const std::function<int()>& body) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) BeChild(body);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // A child killed by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalledBase + WTERMSIG(status);
}

SharedCounter::SharedCounter() {
    // An anonymous mapping is filled with zeros, so the count starts at 0.
    void* page = mmap(nullptr, sizeof *value, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    value = static_cast<std::int64_t*>(page);
}

SharedCounter::~SharedCounter() {
    munmap(value, sizeof *value);
}

}  // namespace test
