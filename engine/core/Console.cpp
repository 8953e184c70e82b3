/*
 * Passes log lines to the installed sink, or to stdout and stderr when there is none. One lock
 * covers both writing and swapping the sink, so lines from several threads do not interleave.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Console {
namespace {

// The mutex is recursive because a sink runs with it held and may itself log or call SetSink on
// the same thread.
struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

// Never destroyed: services may log from their own static destructors.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

void Write(Severity severity, std::string_view text) {
    const std::lock_guard lock(TheOutput().mutex);
    if (TheOutput().sink) return TheOutput().sink(severity, text);

    std::FILE* stream = severity == Severity::Info ? stdout : stderr;
    const char* prefix = severity == Severity::Info ? "" : severity == Severity::Warning ? "warning: " : "error: ";
    // The length is given explicitly because a string_view need not end in a null character.
    std::fprintf(stream, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    std::fflush(stream);
}

}  // namespace

void Info(std::string_view text) {
    Write(Severity::Info, text);
}

void Warning(std::string_view text) {
    Write(Severity::Warning, text);
}

void Error(std::string_view text) {
    Write(Severity::Error, text);
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

}  // namespace Console
