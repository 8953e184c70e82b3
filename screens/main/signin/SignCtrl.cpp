/*
 * Runs the week of sign-ins, counted by the dates in the player's data. A click on a day fixes its
 * reward, registers it as pending and shows it. Collecting it calls Grant, which pays, adds the
 * date and posts the event; ShowSigned then redraws the days and moves the bar. A chest follows
 * another order: its piece is drawn, the chest is marked as opened, and the piece is paid before
 * the pop-up is shown.
 */
#include "screens/main/signin/SignCtrl.h"

#include <array>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PendingRewards.h"
#include "screens/main/shop/Checkout.h"
#include "screens/main/shop/ShopStock.h"
#include "screens/main/signin/SignItem1.h"
#include "screens/main/signin/SignItem2.h"

using namespace ModelAccess;

REGISTER_COMPONENT(SignCtrl, UIPanelComponent, itemList, signItem2s, closeBtn, signValue2Image, moveTime)

namespace {

// By the number of days signed. The bar meets the three chests at 0.11, 0.5 and 0.89.
constexpr std::array kBarFills{0.0f, 0.03666667f, 0.07333334f, 0.11f, 0.305f, 0.5f, 0.695f, 1.0f};

int SignedDays() {
    return static_cast<int>(Player().signDates.size());
}

// A sign-in that waits for its pop-up to be collected.
struct SignIn {
    int dayIndex;
    std::string date;
    BagItemData reward;
    // The reward, with a bundle of shards dealt out to skills.
    GameModel::Items items;
};

// The reward is unpacked once, here, so that the items in the pop-up are the ones that Grant pays.
SignIn TodaysSignIn() {
    const GameModel& model = GameModel::Instance();
    const BagItemData reward = model.GetSignReward(SignedDays());
    return {SignedDays(), model.GetDataTimeToDay(), reward, ShopStock::Unpack(reward)};
}

void Grant(const SignIn& signIn) {
    // The panel also opens by itself, so a second one may have signed this day meanwhile.
    if (SignedDays() != signIn.dayIndex) return;

    GameModel& model = GameModel::Instance();
    PlayerData& player = Player();
    model.AddPlayerItem(signIn.items);
    ++player.allSignCount;
    // This moves SignedDays on, so that a second grant for the same day does nothing: with index
    // 2, the first finds 2 days and leaves 3, and the next returns at the check.
    player.signDates.push_back(signIn.date);
    Post(SignEvent{});
    model.UploadData(
        "signin", Format("allSign_{0}|signReward_{1}*{2}|curLevel_{3}-{4}|coin_{5}|diamond_{6}|", player.allSignCount,
                         std::string(EnumName(signIn.reward.itemType)), signIn.reward.Count(),
                         player.curChallengeBigLevel, player.curChallengeSmallLevel, player.coin, player.diamond));
}

// From the player's map, or else from the first one above it that has any. Null when none has.
EquipPtr DrawMythic() {
    int level = Player().curChallengeBigLevel;
    // The level is raised before each further look-up, so maxPassLevel is the last map tried. With
    // nothing on maps 3 and 4, a player on 3 gets a piece from 5, if that has one.
    auto configs = SignCtrl::GetReward2EquipConfigs(level);
    while (configs.empty() && level < StaticData::maxPassLevel) configs = SignCtrl::GetReward2EquipConfigs(++level);
    if (configs.empty()) return nullptr;
    const EquipConfig& drawn = *configs.at(Random::Range(0, static_cast<int>(configs.size())));
    return EquipCtrl::Instance().GetNewEquip(drawn.spriteName, EquipRarity::mythic);
}

}  // namespace

std::vector<const EquipConfig*> SignCtrl::GetReward2EquipConfigs(int level) {
    const EquipCtrl& equips = EquipCtrl::Instance();
    auto configs = equips.GetEquip_RoleLevel(level);
    std::erase_if(configs, [&](const EquipConfig* config) { return !equips.ConfigHadMythic(config->spriteName); });
    return configs;
}

void SignCtrl::OnCreate() {
    closeBtn->onClick.Add(this, &SignCtrl::ClickCloseBtn);
    UpdateItem1();
    UpdateItem2();
    ShowReward2ImageValue(false);
    PostEvent(ShowSignEvent{});
}

void SignCtrl::UpdateItem1() {
    for (int day = 0; const Ref<SignItem1>& item : itemList) item->SetData(day++, {this, &SignCtrl::ClickSignBtn1});
}

void SignCtrl::UpdateItem2() {
    for (int chest = 0; const Ref<SignItem2>& item : signItem2s) {
        item->SetData(chest++, {this, &SignCtrl::ClickSignBtn2});
    }
}

void SignCtrl::ShowReward2ImageValue(bool needTween, Handler<> onComplete) {
    // Three days give 0.11 and five give 0.5, where the chests stand; four give 0.305, halfway
    // between. A count past the table's eight entries gives an empty bar.
    const float fill = SignedDays() < std::ssize(kBarFills) ? kBarFills.at(SignedDays()) : 0;
    if (!needTween) {
        signValue2Image->fillAmount = fill;
        return;
    }
    moveTween.Kill();
    moveTween =
        Tweens::FillAmount(signValue2Image, fill, moveTime).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
}

void SignCtrl::ClickSignBtn1() {
    if (!GameModel::Instance().CheckCanSign() || SignedDays() >= StaticData::signMaxCount) return;

    const SignIn signIn = TodaysSignIn();
    const PendingReward grant = PendingRewards::Add([signIn] { Grant(signIn); });
    // Owner::Forever ties the handler to no panel, so the reward is collected even when this one
    // has closed; only the redraw needs it.
    Checkout::ShowRewards(signIn.items, {Owner::Forever(), [grant, panel = Ref<SignCtrl>(this)](const std::any&) {
                                             grant.Collect();
                                             if (panel) panel->ShowSigned();
                                         }});
}

void SignCtrl::ShowSigned() {
    UpdateItem1();
    // The chests are redrawn only when the bar has arrived, so a chest reached by this sign-in
    // becomes ready after the bar gets there.
    ShowReward2ImageValue(true, {this, &SignCtrl::UpdateItem2});
}

void SignCtrl::ClickSignBtn2(int chestIndex) {
    // A second panel may have opened it, or a new week have begun, since the chests were last shown.
    if (!SignItem2::CanOpen(chestIndex)) return UpdateItem2();

    // Drawn before the chest is marked, so that a failed draw leaves it to be opened later.
    const EquipPtr equip = DrawMythic();
    if (!equip) return Console::Error("The sign-in chest stays shut: no map from here on drops mythic equipment");

    const GameModel::Items items{{ItemType::equip, equip}};
    // Marked at once, so that another click during the pop-up fails CanOpen. The handler below may
    // end with the panel, since the piece is paid already.
    Player().hadSignReward2StatuList.at(chestIndex) = 1;
    GameModel::Instance().AddPlayerItem(items);
    Checkout::ShowRewards(items, {this, [this](const std::any&) { UpdateItem2(); }});
}
