/*
 * Sells quick battles within a daily number that depends on the player's level. ShowLessCount
 * derives the count and the button's look from the saved data and sets isFree, by which
 * ClickCollectBtn either pays at once or plays an advert first. GetReward works out the items,
 * registers them as a pending reward and opens the reward panel, whose callback collects them. The
 * battle is counted in Grant, together with the payment, and ShowLessCount then runs again.
 */
#include "screens/main/quickbattle/QuickBattlePanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PendingRewards.h"
#include "screens/main/adverts/MyUtility.h"
#include "screens/main/shop/Checkout.h"

using namespace ModelAccess;

REGISTER_COMPONENT(QuickBattlePanel, UIPanelComponent, countText, collectBtn, closeBtn)

namespace {

struct Allowance {
    int fromMap;
    int battles;
};
// Highest threshold first, because DailyMaximum takes the first that fits: level 12 misses 19 and
// 16 and gets 3. In rising order level 19 would get just 2. Below 7 there are none.
constexpr Allowance kAllowances[] = {{19, 7}, {16, 5}, {10, 3}, {7, 2}};

// Also the child positions under collectBtn, which ShowLessCount compares with its loop index.
enum Look { kFree, kAdvert, kUsedUp };

void Grant(const GameModel::Items& rewards) {
    GameModel& model = GameModel::Instance();
    // The count goes up and the items are added before the upload, so that it reports the state
    // after this battle.
    const int count = ++Local().quickBattleCount;
    model.AddPlayerItem(rewards);
    model.UploadData("fast", Format("cost_{0}|coin_{1}|diamond_{2}|", count, Player().coin, Player().diamond));
}

}  // namespace

int QuickBattlePanel::DailyMaximum(int curMap) {
    for (const auto& [fromMap, battles] : kAllowances) {
        if (curMap >= fromMap) return battles;
    }
    return 0;
}

void QuickBattlePanel::OnCreate() {
    closeBtn->onClick.Add(this, &QuickBattlePanel::ClickCloseBtn);
    collectBtn->onClick.Add(this, &QuickBattlePanel::ClickCollectBtn);
    ShowLessCount();
}

void QuickBattlePanel::ShowLessCount() {
    const int max = DailyMaximum(Player().curChallengeBigLevel);
    const int used = Local().quickBattleCount;
    countText->text = Format("Remaining chances todat: <color=#e2750e>{0}/{1}</color>", max - used, max);

    Look look = used == 0 ? kFree : kAdvert;
    // Must come after the free case: with a maximum of 0 and none used, the button would otherwise
    // offer a free battle.
    if (used >= max) look = kUsedUp;
    isFree = look == kFree;
    collectBtn->SetInteractable(look != kUsedUp);
    const Node& looks = *collectBtn->GetNode();
    for (int i = 0; i < looks.ChildCount(); ++i) looks.Child(i)->SetActive(i == look);
}

void QuickBattlePanel::ClickCollectBtn() {
    if (isFree) {
        GetReward(this);
        return;
    }
    // The callback holds a Ref instead of a bare `this`, as the panel may close during the advert.
    // A failed advert pays nothing and uses up no chance.
    MyUtility::OpenRewardAD([panel = Ref<QuickBattlePanel>(this)](bool isSucc) {
        if (isSucc) GetReward(panel);
    });
}

void QuickBattlePanel::GetReward(const Ref<QuickBattlePanel>& panel) {
    Checkout::PlayClick();
    BigFightReward reward;
    // The reward is that of the last passed map, hence the level minus one: at level 8, map 7
    // pays.
    reward.bagItemDatas = GameModel::Instance().GetQuickBattleReward(
        Player().curChallengeBigLevel - 1, StaticData::quickBattleTime, reward.lessEquipCount);

    // Registered before the reward panel opens, with its own copy of the items, so that the grant
    // depends on neither panel.
    const PendingReward grant = PendingRewards::Add([items = reward.bagItemDatas] { Grant(items); });
    // Owned by Forever because the grant must be collected even when this panel has gone. Just the
    // refresh needs the panel, so it alone is guarded.
    reward.callBack = {Owner::Forever(), [grant, panel](const std::any&) {
                           grant.Collect();
                           if (panel) panel->ShowLessCount();
                       }};
    GI::UIMgr().Create("Prefabs/Panel/QuickBattleRewardPanel", reward);
}
