/*
 * Follows a chain of wrapped exceptions down and logs only the one at its end.
 */
#include "framework/services/utility/Exception.h"

#include "framework/core/Log.h"
#include "framework/core/QuillonFrameworkException.h"

void Corvane::Utility::Exception::Print(const std::exception& error) {
    const auto* wrapper = dynamic_cast<const QuillonFrameworkException*>(&error);
    try {
        // The framework's own inner exception is tried before the standard nested one. Rethrowing
        // is how the object behind an exception pointer is reached.
        if (wrapper && wrapper->InnerException()) std::rethrow_exception(wrapper->InnerException());
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return Print(inner);
    }
    Log::Error(error.what());
}
