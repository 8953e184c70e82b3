/*
 * Keeps one log helper for the whole process and maps each severity to a console call. Setting and
 * fetching it take the same lock, and the fetch returns a shared pointer of its own, so a helper
 * replaced meanwhile lives on until the caller is done.
 */
#include "framework/core/Log.h"

#include <mutex>

#include "engine/core/Console.h"
#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {
namespace {

std::shared_ptr<ILogHelper> s_LogHelper;
std::mutex helperLock;

}  // namespace

void DefaultLogHelper::Log(QuillonFrameworkLogLevel level, std::string_view message) {
    switch (level) {
        case QuillonFrameworkLogLevel::Info: return Console::Info(message);
        case QuillonFrameworkLogLevel::Warning: return Console::Warning(message);
        case QuillonFrameworkLogLevel::Error: return Console::Error(message);
    }
    // Reached only by a value outside the enum, as each case above returns.
    throw QuillonFrameworkException(std::string(message));
}

void QuillonFrameworkLog::SetLogHelper(std::shared_ptr<ILogHelper> helper) {
    const std::scoped_lock lock(helperLock);
    s_LogHelper = std::move(helper);
}

std::shared_ptr<ILogHelper> QuillonFrameworkLog::Helper() {
    const std::scoped_lock lock(helperLock);
    return s_LogHelper;
}

}  // namespace Corvane
