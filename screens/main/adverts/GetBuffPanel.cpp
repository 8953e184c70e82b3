/*
 * Offers more time for one bonus in three ways: free, for an advert or for diamonds. Init picks
 * the bonus and shows either the free button or the two others. The three ways meet in
 * GetNewBuffTime, which adds the time, informs the time controller and closes the panel.
 */
#include "screens/main/adverts/GetBuffPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/clock/GameTimeCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/main/adverts/MyUtility.h"
#include "screens/main/shop/Checkout.h"

using namespace ModelAccess;

REGISTER_COMPONENT(GetBuffPanel, UIPanelComponent, titleText, iconImage, adBtn, diamondBtn, freeBtn, closeBtn, costText,
                   iconImageList)

void GetBuffPanel::OnCreate() {
    adBtn->onClick.Add(this, &GetBuffPanel::ClickAdBtn);
    diamondBtn->onClick.Add(this, &GetBuffPanel::ClickDiamondBtn);
    freeBtn->onClick.Add(this, &GetBuffPanel::ClickFreeBtn);
    closeBtn->onClick.Add(this, &GetBuffPanel::ClickCloseBtn);
    costText->text = std::to_string(costDiamond);
}

void GetBuffPanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    type = std::any_cast<GameTimeType>(param);
    CheckHadFree();
}

void GetBuffPanel::CheckHadFree() {
    // Titles, pictures and the saved lists share the index of the bonus, so their orders must
    // agree.
    titleText->text = titles.at(ToIndex(type));
    iconImage->sprite = iconImageList.at(ToIndex(type));
    // 0 means that the free time of this bonus has not been taken yet.
    ShowButtons(Local().hadBuffs.at(ToIndex(type)) == 0);
}

void GetBuffPanel::ShowButtons(bool free) {
    freeBtn->GetNode()->SetActive(free);
    adBtn->GetNode()->SetActive(!free);
    diamondBtn->GetNode()->SetActive(!free);
}

void GetBuffPanel::ClickFreeBtn() {
    ShowButtons(false);
    GetNewBuffTime(type, this);
    // Kept per bonus, so taking one for free leaves the others' free offers open.
    Local().hadBuffs.at(ToIndex(type)) = 1;
}

void GetBuffPanel::ClickAdBtn() {
    Checkout::PlayClick();
    // The type is copied and the panel held by a Ref, because the panel may be closed before the
    // advert ends. The time is granted even then.
    MyUtility::OpenRewardAD([type = type, panel = Ref<GetBuffPanel>(this)](bool isSucc) {
        if (!isSucc) return;
        ++Local().typeADCountList.at(ToIndex(type));
        GetNewBuffTime(type, panel);
        GameModel::Instance().ADUpload(Format("ad{0}buff", type), 0);
    });
}

void GetBuffPanel::ClickDiamondBtn() {
    // Nothing is charged or granted unless the player can pay.
    if (!Checkout::Affords(costDiamond)) return;
    Checkout::PlayClick();
    // A negative amount takes the diamonds away.
    GameModel::Instance().AddPlayerItem(BagItemData{ItemType::diamond, -costDiamond});
    GetNewBuffTime(type, this);
}

void GetBuffPanel::GetNewBuffTime(GameTimeType type, const Ref<GetBuffPanel>& panel) {
    // Added to the stored time, not put in its place: 300 seconds become 1200.
    Local().typeADBuffTimeList.at(ToIndex(type)) += adBuffTime;
    // Called after the addition, so that the controller works with the new time.
    GameModel::Instance().useTimeCtrl->InvokeType(type);
    // The Ref is empty if the panel went away during an advert.
    if (panel) panel->Close();
}
