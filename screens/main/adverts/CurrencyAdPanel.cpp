/*
 * Runs three advert panels with one class, which differ only in the CurrencyOffer that their
 * constructors hand over. A click opens an advert, and its callback grants the currency, counts
 * the advert in the local data and reports the count. Then the panel, if it still exists, shows
 * what is left or closes. The reward path is static and works from the offer, so it does not
 * depend on the panel.
 */
#include "screens/main/adverts/CurrencyAdPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/main/adverts/MyUtility.h"
#include "screens/main/shop/Checkout.h"

using namespace ModelAccess;

REGISTER_COMPONENT(CurrencyAdPanel, UIPanelComponent, numText, titleText, getBtn, closeBtn)
REGISTER_COMPONENT(GetCoinPanel, CurrencyAdPanel)
REGISTER_COMPONENT(GetDiamondPanel, CurrencyAdPanel)
REGISTER_COMPONENT(GetTicketsPanel, CurrencyAdPanel)

// All that tells the three panels apart.
struct CurrencyOffer {
    ItemType kind;
    int amount;
    const char* amountFormat;
    // Called on the GameModel with the amount above.
    void (GameModel::*grant)(int);
    // The counter of adverts already watched for this currency. It goes up by one with each
    // reward.
    int LocalData::*watched;
    // The panel closes once the counter reaches this.
    int limit;
    // The name under which the new count is uploaded.
    const char* record;
    // Used when the panel is created. The title below replaces it after a reward.
    const char* openingTitle;
    const char* laterTitle;
};

namespace {

constexpr const char* kGoldTitle = "Watch a video <color=#FFB700>({0}/{1})</color>";
constexpr const char* kOrangeTitle = "Watch a video <color=#F58822>({0}/{1})</color>";
constexpr const char* kAmberTitle = "Watch a video <color=#ffc107>({0}/{1})</color>";

// The offers have static storage, so the references held by panels and by waiting advert callbacks
// stay valid.
constexpr CurrencyOffer kCoinOffer{
    .kind = ItemType::coin,
    .amount = GetCoinPanel::adCoin,
    .amountFormat = "{0}",
    .grant = &GameModel::AddCoin,
    .watched = &LocalData::freeADCoin,
    .limit = StaticData::maxFreeCoinCount,
    .record = "adgold",
    .openingTitle = kGoldTitle,
    .laterTitle = kOrangeTitle,
};
constexpr CurrencyOffer kDiamondOffer{
    .kind = ItemType::diamond,
    .amount = GetDiamondPanel::adDiamond,
    .amountFormat = "{0}",
    .grant = &GameModel::AddDiamond,
    .watched = &LocalData::freeADDiamond,
    .limit = StaticData::maxFreeDiamondCount,
    .record = "addiamond",
    .openingTitle = kGoldTitle,
    .laterTitle = kOrangeTitle,
};
constexpr CurrencyOffer kTicketsOffer{
    .kind = ItemType::tickets,
    .amount = GetTicketsPanel::adTickets,
    .amountFormat = "x{0}",
    .grant = &GameModel::AddTickets,
    .watched = &LocalData::freeADTickets,
    .limit = StaticData::maxFreeTicketsCount,
    .record = "adcrypt",
    .openingTitle = kAmberTitle,
    .laterTitle = kGoldTitle,
};

}  // namespace

GetCoinPanel::GetCoinPanel() : CurrencyAdPanel(kCoinOffer) {}
GetDiamondPanel::GetDiamondPanel() : CurrencyAdPanel(kDiamondOffer) {}
GetTicketsPanel::GetTicketsPanel() : CurrencyAdPanel(kTicketsOffer) {}

void CurrencyAdPanel::OnCreate() {
    getBtn->onClick.Add(this, &CurrencyAdPanel::ClickGetBtn);
    closeBtn->onClick.Add(this, &CurrencyAdPanel::ClickCloseBtn);
    // The offer is already bound by the constructor, so it can be used here.
    numText->text = Format(offer.amountFormat, offer.amount);
    ShowAdvertsLeft(offer.openingTitle);
}

void CurrencyAdPanel::ShowAdvertsLeft(const char* title) {
    // Shows the adverts left, not those watched: 2 watched of a limit of 5 gives 3/5.
    titleText->text = Format(title, offer.limit - Local().*offer.watched, offer.limit);
}

void CurrencyAdPanel::ClickGetBtn() {
    // The callback may come after the panel has gone. It therefore holds a Ref that can be tested,
    // and binds the offer itself instead of reaching it through the panel.
    MyUtility::OpenRewardAD(
        [&offer = offer, panel = Ref<CurrencyAdPanel>(this)](bool isSucc) { GetADReward(offer, panel, isSucc); });
}

void CurrencyAdPanel::GetADReward(const CurrencyOffer& offer, const Ref<CurrencyAdPanel>& panel, bool isSucc) {
    // An advert that failed earns nothing and does not count towards the limit.
    if (!isSucc) return;
    GameModel& model = GameModel::Instance();
    Checkout::ShowRewards({BagItemData{offer.kind, offer.amount}});
    (model.*offer.grant)(offer.amount);
    // The raised count serves both the upload and the limit test below.
    const int watched = ++(Local().*offer.watched);
    model.ADUpload(offer.record, watched);

    // What the player is owed is settled above this line, and only the display remains. Nothing
    // above may use the panel.
    if (!panel) return;
    panel->ShowAdvertsLeft(offer.laterTitle);
    if (watched >= offer.limit) panel->Close();
}
