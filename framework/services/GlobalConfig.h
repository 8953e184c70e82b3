#pragma once

#include <string>
#include <string_view>

#include "engine/platform/AppSettings.h"

namespace Corvane {

// The settings of the game's HTTP API.
struct GlobalConfig {
    // Chooses the live server over the local one.
    static inline bool Release = false;
    static constexpr std::string_view GameName = "Emberline";

    static const std::string& LocalServerRoot() { return AppSettings::Current().localServerRoot; }
    static const std::string& RemoteServerRoot() { return AppSettings::Current().remoteServerRoot; }
    static const std::string& SignatureKey() { return AppSettings::Current().signatureKey; }
};

}  // namespace Corvane
