#pragma once

#include "framework/core/TextFormat.h"

// The application's name for the kernel's composite formatting.
namespace Corvane::Utility::String {

using QuillonUtility::String::Format;

}  // namespace Corvane::Utility::String
