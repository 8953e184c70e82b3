#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/saves/LocalData.h"
#include "game/data/saves/PlayerData.h"

// The JSON text of the two save records.
namespace SaveText {

// The text is malformed or null, or holds a length or a value that the game could not have written.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Write(const PlayerData& data);
std::string Write(const LocalData& data);
// Members that the text lacks keep their defaults. These throw Unreadable.
PlayerData ReadPlayerData(std::string_view json);
LocalData ReadLocalData(std::string_view json);

}  // namespace SaveText
