#pragma once

#include <string_view>

#include "engine/scene/Scenes.h"

// The two scenes that a player passes through.
namespace SceneNames {

inline constexpr std::string_view kLoadScene = "LoadScene";
inline constexpr std::string_view kGameScene = "GameScene";

inline bool IsLoading() {
    return Scenes::ActiveName() == kLoadScene;
}

}  // namespace SceneNames
