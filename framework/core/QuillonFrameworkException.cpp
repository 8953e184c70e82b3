/*
 * Puts the text of an inner exception behind the message, so "Load" around "no file" reads "Load:
 * no file"; rethrowing is how the pointer's content is reached.
 */
#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {
namespace {

std::string Describe(const std::string& message, const std::exception_ptr& inner) {
    std::string text = message.empty() ? "QuillonFrameworkException" : message;
    try {
        if (inner) std::rethrow_exception(inner);
    } catch (const std::exception& cause) {
        text += std::string(": ") + cause.what();
    } catch (...) {
        text += ": unknown error";
    }
    return text;
}

}  // namespace

// The base is initialised before the members, so Describe reads both arguments before they are
// moved from.
QuillonFrameworkException::QuillonFrameworkException(std::string message, std::exception_ptr inner)
    : std::runtime_error(Describe(message, inner)), message(std::move(message)), inner(std::move(inner)) {}

}  // namespace Corvane
