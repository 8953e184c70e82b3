#pragma once

#include <string_view>

#include "engine/platform/Device.h"

// Asks the player for a review in the store.
namespace Corvane::Utility::Native {

inline void AndroidReview() {
    Device::RequestReview();
}
inline void GotoComment(std::string_view /*applicationId*/) {
    AndroidReview();
}

}  // namespace Corvane::Utility::Native
