#pragma once

#include "framework/core/TextFormat.h"

// The Format of TextFormat.h, under the application's own namespace.
namespace Corvane::Utility::String {

using QuillonUtility::String::Format;

}  // namespace Corvane::Utility::String
