#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/data/equipment/EquipData.h"

class Image;
class Label;
struct ShowEquipUI;

// How every screen shows an equipment.
namespace EquipDisplay {

// Gives the image an atlas sprite, at the sprite's own size.
void SetSprite(Image& image, std::string_view spriteName);
// The rarity's frame and glow, and the icon.
void ShowPictures(const EquipData& equip, Image& frame, Image& light, Image& icon);
// Only a frame, such as "none"; the glow and the icon are hidden.
void ShowEmpty(std::string_view frameName, Image& frame, Image& light, Image& icon);
// The name in its rarity's colour.
void ShowName(const EquipData& equip, Label& label);
// "(S)" in the colour of the effect's rarity.
void ShowGrade(const EquipEffect& effect, Label& label);
// An extra effect's value: "12", or "1.250%".
std::string ExtraEffectValue(const EquipEffect& effect);
// Opens the detail pop-up.
void OpenDetails(const ShowEquipUI& what);

}  // namespace EquipDisplay
