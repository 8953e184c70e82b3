#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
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
// Colours text that stands on parchment. A pale colour gets an outline, without which it could not be read there.
void SetInk(Label& label, Color color);
// The score that it has for this hero, by the type of his attack.
int ScoreFor(RoleType hero, const EquipData& equip);
// Opens the detail pop-up.
void OpenDetails(const ShowEquipUI& what);

}  // namespace EquipDisplay
