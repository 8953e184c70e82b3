/*
 * Holds the shared drawing rules for equipment, so that slots and cards agree on sprites, colours
 * and scores. The functions keep no state: they write to the images and labels they are given, and
 * take names, colours and scores from GameModel and EquipCtrl.
 */
#include "screens/hero/equipment/EquipDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GI.h"
#include "framework/core/TextFormat.h"
#include "framework/services/SpriteManager.h"
#include "framework/ui/UIManager.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

namespace EquipDisplay {

void SetSprite(Image& image, std::string_view spriteName) {
    image.sprite = GI::SpriteMgr().GetSprite(spriteName);
    image.SetNativeSize();
}

void ShowPictures(const EquipData& equip, Image& frame, Image& light, Image& icon) {
    const std::string rarity = EnumName(equip.equipRarity);
    // The sprites are found by the rarity's enum name: a rarity named S uses "S" for the frame and
    // "SLight" for the glow. Renaming an enum value therefore means renaming its sprites.
    SetSprite(frame, rarity);
    SetSprite(light, rarity + "Light");
    SetSprite(icon, equip.spriteName);
    // Switched on again because ShowEmpty may have hidden them on the same slot earlier.
    light.GetNode()->SetActive(true);
    icon.GetNode()->SetActive(true);
}

void ShowEmpty(std::string_view frameName, Image& frame, Image& light, Image& icon) {
    SetSprite(frame, frameName);
    light.GetNode()->SetActive(false);
    icon.GetNode()->SetActive(false);
}

void ShowName(const EquipData& equip, Label& label) {
    label.text = equip.name;
    label.color = GameModel::GetEquipRarityColor(equip.equipRarity);
}

void ShowGrade(const EquipEffect& effect, Label& label) {
    label.text = Format("({0})", effect.effectRarity);
    label.color = GameModel::GetEffectRarity(effect.effectRarity);
}

std::string ExtraEffectValue(const EquipEffect& effect) {
    return GameModel::GetEffectStr(effect.equipEffectType, effect.addCount, "P3");
}

void SetInk(Label& label, Color color) {
    constexpr float kPale = 0.75f;
    constexpr float kOutline = 3;
    label.color = color;
    // The mean of the channels decides. Cream 0xffe7c6 has a mean of about 0.89 and gets the
    // outline; green 0x118357 has about 0.31 and gets 0, which also clears an outline left from an
    // earlier colour.
    label.outline = (color.r + color.g + color.b) / 3 > kPale ? kOutline : 0;
}

int ScoreFor(RoleType hero, const EquipData& equip) {
    return EquipCtrl::GetEquipScore(GameModel::Instance().GetRoleData(hero)->GetCurNormalAtkType(), equip);
}

void OpenDetails(const ShowEquipUI& what) {
    GI::UIMgr().Create("Prefabs/Panel/ShowEquipPanel", what, PanelMaskMode::ClickDisappear);
}

}  // namespace EquipDisplay
