#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Corvane {

// Misuse of the framework, or malformed data. what() is the message followed by that of the inner exception.
class QuillonFrameworkException : public std::runtime_error {
public:
    explicit QuillonFrameworkException(std::string message = {}, std::exception_ptr inner = nullptr);

    const std::string& Message() const { return message; }
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::string message;
    std::exception_ptr inner;
};

}  // namespace Corvane

using Corvane::QuillonFrameworkException;
