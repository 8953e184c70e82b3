#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The log. It may be written from any thread.
namespace Console {

enum class Severity { Info, Warning, Error };
using Sink = std::function<void(Severity, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Sends the lines somewhere other than the standard streams; an empty sink restores them. Returns the earlier sink.
Sink SetSink(Sink sink);

// Runs one callback of the frame loop. An exception is logged as an error and the loop goes on.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

}  // namespace Console
