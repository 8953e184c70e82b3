#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/TextFormat.h"

namespace Corvane {

enum class QuillonFrameworkLogLevel : std::uint8_t { Info, Warning, Error };

class ILogHelper {
public:
    virtual ~ILogHelper() = default;
    virtual void Log(QuillonFrameworkLogLevel level, std::string_view message) = 0;
};

// Writes each line to the console at the matching severity.
class DefaultLogHelper : public ILogHelper {
public:
    void Log(QuillonFrameworkLogLevel level, std::string_view message) override;
};

// The framework's log, for any thread. A line is one message, written as it is, or a format with its arguments (see
// TextFormat.h). While no helper is set, lines are dropped without being formatted.
class QuillonFrameworkLog {
public:
    static void SetLogHelper(std::shared_ptr<ILogHelper> helper);

    template <class... Parts>
    static void Info(const Parts&... parts) {
        Write(QuillonFrameworkLogLevel::Info, parts...);
    }
    template <class... Parts>
    static void Warning(const Parts&... parts) {
        Write(QuillonFrameworkLogLevel::Warning, parts...);
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        Write(QuillonFrameworkLogLevel::Error, parts...);
    }

private:
    static std::shared_ptr<ILogHelper> Helper();

    template <class First, class... Args>
    static void Write(QuillonFrameworkLogLevel level, const First& first, const Args&... args) {
        const auto helper = Helper();
        if (!helper) return;
        if constexpr (sizeof...(args) == 0) {
            helper->Log(level, FormatArg(first).ToString());
        } else {
            helper->Log(level, QuillonUtility::String::Format(first, args...));
        }
    }
};

using Log = QuillonFrameworkLog;

}  // namespace Corvane

using Corvane::Log;
using Corvane::QuillonFrameworkLog;
