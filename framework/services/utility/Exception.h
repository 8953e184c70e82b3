#pragma once

#include <exception>

namespace Corvane::Utility::Exception {

// Logs the innermost exception as an error.
void Print(const std::exception& error);

}  // namespace Corvane::Utility::Exception
