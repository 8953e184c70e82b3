/*
 * Init hides the five cards and then fills the ones its argument calls for. Equipment that is worn
 * or in the bag goes before the log and the artifact cases, whose flags are read only when neither
 * of the first two is set. For owned equipment both pieces are fetched before a card is filled,
 * because each card is also handed the other piece.
 */
#include "screens/hero/equipment/ShowEquipPanel.h"

#include "engine/scene/Registration.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "screens/hero/equipment/ShowEquipItem.h"

REGISTER_COMPONENT(ShowEquipPanel, UIPanelComponent, useEquip, bagEquip, logEquip, artifactEquip_Add,
                   artifactEquip_Remove, comparedWidth)

namespace {

constexpr int kNotInBag = -1;

void Show(ShowEquipItem& card, RoleType hero, int bagIndex, ShowEquipStatu statu, const EquipPtr& equip,
          const EquipPtr& compared = nullptr) {
    // A null equipment leaves its card hidden, as Init left it, so ShowOwned can call this for
    // both cards without asking which exist.
    if (!equip) return;
    card.GetNode()->SetActive(true);
    card.SetData(hero, bagIndex, statu, equip, compared);
}

}  // namespace

std::array<Ref<ShowEquipItem>, 5> ShowEquipPanel::Cards() const {
    return {useEquip, bagEquip, logEquip, artifactEquip_Add, artifactEquip_Remove};
}

void ShowEquipPanel::OnCreate() {
    for (const auto& card : Cards()) card->SetCloseCallBack({this, &ShowEquipPanel::ClickCloseBtn});
}

void ShowEquipPanel::Init(const std::any& param) {
    curEquipData = std::any_cast<ShowEquipUI>(param);
    // Show only ever switches cards on, so all must be off before the choice is made.
    for (const auto& card : Cards()) card->GetNode()->SetActive(false);
    if (curEquipData.isEuqip || curEquipData.isBag) {
        ShowOwned();
    } else {
        ShowLoose();
    }
}

void ShowEquipPanel::ShowOwned() {
    const GameModel& model = GameModel::Instance();
    const ShowEquipUI& what = curEquipData;
    // An empty slot gives null here, and the bag piece is then shown without a comparison.
    const EquipPtr worn =
        what.isEuqip ? model.GetRoleData(what.roleType)->curUseEquips().at(what.equipPartType) : nullptr;
    const EquipPtr inBag = what.isBag ? model.playerBagEquips().at(what.bagIndex) : nullptr;
    // The narrower width is set only for a pair. A card that stands alone keeps the width it has.
    if (worn && inBag) {
        for (const auto& card : {useEquip, bagEquip}) card->GetNode()->sizeDelta.x = comparedWidth;
    }
    Show(*useEquip, what.roleType, kNotInBag, ShowEquipStatu::equipped, worn, inBag);
    Show(*bagEquip, what.roleType, what.bagIndex, worn ? ShowEquipStatu::beCompared : ShowEquipStatu::inBagShow, inBag,
         worn);
}

void ShowEquipPanel::ShowLoose() {
    const ShowEquipUI& what = curEquipData;
    if (what.islogText) {
        Show(*logEquip, RoleType::Soldier, kNotInBag, ShowEquipStatu::inLog, what.equipData);
    } else if (what.isArtifact_Add || what.isArtifact_Remove) {
        ShowEquipItem& card = what.isArtifact_Add ? *artifactEquip_Add : *artifactEquip_Remove;
        card.SetClickCallBack(what.clickCallBack);
        Show(card, what.roleType, kNotInBag, ShowEquipStatu::inArtifact, what.equipData);
    }
}
