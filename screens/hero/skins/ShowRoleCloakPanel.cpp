/*
 * Draws a hero's cloak, its bonuses and the progress towards its next level, and carries out the
 * purchase. The state lives in the player's save: Cloak reads it, ClcikGetBtn changes it, and
 * Oninit then draws the panel afresh. The count of watched adverts is one purse for the heroes
 * together, so a purchase for one lowers the progress of the others.
 */
#include "screens/hero/skins/ShowRoleCloakPanel.h"

#include <algorithm>
#include <array>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

using namespace ModelAccess;

REGISTER_COMPONENT(ShowRoleCloakPanel, UIPanelComponent, titleText, effect1Text, effect2Text, descriptionText, closeBtn,
                   iconImage, valueImage, valueText, getBtn, roleType1Sprites, roleType2Sprites, roleType3Sprites,
                   roleType4Sprites, roleType5Sprites)

namespace {

// By hero and cloak.
constexpr std::array kTitles{
    std::array{"Adventurer's cloak", "Gladiator's cloak", "Warbringer cloak"},
    std::array{"Brilliance cloak", "Predicted cloak", "Cloak of the Oracle"},
    std::array{"Traveler's cloak", "Monster Hunter's cloak", "Dragonstalker's cloak"},
    std::array{"Anchorite's cloak", "Arcanist cloak", "Arch Mega cloak"},
    std::array{"Aaid cloak", "Blade cloak", "Deathmantle cloak"},
};

}  // namespace

void ShowRoleCloakPanel::OnCreate() {
    getBtn->onClick.Add(this, &ShowRoleCloakPanel::ClcikGetBtn);
    closeBtn->onClick.Add(this, &ShowRoleCloakPanel::ClickCloseBtn);
}

void ShowRoleCloakPanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    roleType = std::any_cast<RoleType>(param);
    Oninit();
}

void ShowRoleCloakPanel::Oninit() {
    const Cloak cloak{roleType};
    // At level 0 this is the first cloak, so the title and bonuses preview what the first purchase
    // brings. From level 1 on they describe the cloak that he wears, not the next one.
    const int shown = cloak.ShownIndex();
    ShowCloakPicture(*iconImage, cloak);
    titleText->text = kTitles.at(ToIndex(roleType)).at(shown);
    // P0 writes a share as a whole percentage: 0.05 reads as 5%.
    effect1Text->text = Format("HP +{0:P0}", StaticData::roleCloakEffect1.at(shown));
    effect2Text->text = Format("ATK +{0:P0}", StaticData::roleCloakEffect2.at(shown));
    ShowOffer(cloak);
}

void ShowRoleCloakPanel::ShowOffer(const Cloak& cloak) {
    getBtn->SetInteractable(cloak.CanRaise());
    Label& caption = *getBtn->GetNode()->Child(0)->Get<Label>();
    // Leaves before a price is asked, because there is none after the last level.
    if (cloak.Level() == maxLevel) {
        caption.text = "Max";
        valueImage->fillAmount = 1;
        valueText->text.clear();
        return;
    }
    // Capped at the price, so that 8 adverts towards a price of 5 read 5/5 and fill the bar
    // exactly. The surplus stays in the save.
    const int watched = std::min(Player().curADCount, cloak.Price());
    caption.text = cloak.Level() == 0 ? "Activate" : "Level up";
    // Without the casts the integer division would give 0 until the price is reached.
    valueImage->fillAmount = static_cast<float>(watched) / static_cast<float>(cloak.Price());
    valueText->text = Format("{0}/{1}", watched, cloak.Price());
}

void ShowRoleCloakPanel::ClcikGetBtn() {
    const Cloak cloak{roleType};
    if (!cloak.CanRaise()) return;
    // Paid before the level goes up, because Price reads the level from the save and would
    // otherwise give the price of the level after.
    Player().curADCount -= cloak.Price();
    Player().roleCloaks.at(ToIndex(roleType)) = cloak.Level() + 1;
    // Reads the save again, so it must follow both changes.
    Oninit();
    GameModel::Instance().RoleDataUpdate(roleType);
    // Posted after the save and the role data are updated, so that listeners find the new level.
    Post(RoleCloakEvent{roleType});
}
