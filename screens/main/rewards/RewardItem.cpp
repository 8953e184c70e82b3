/*
 * Sends a reward to where it is kept. Coins and diamonds hide their cell and leave the flight to
 * genCoinPool, while other items fly to the bag as the cell itself. `done` travels along either
 * way, so the caller can wait for the end of the flight.
 */
#include "screens/main/rewards/RewardItem.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/ui/ScrollView.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(RewardItem, ItemCell, moveTime)

void RewardItem::StartItemTween(Handler<> done) {
    const GameModel& model = GameModel::Instance();
    // Outside the scroll view, which would clip the flight.
    const Ref<Node> layer = GetNode()->FindInParents<ScrollView>()->GetNode()->Parent();
    switch (Data().itemType) {
        case ItemType::coin: FlyToCounter(model.coinTargetImage, layer, std::move(done)); break;
        case ItemType::diamond: FlyToCounter(model.diamondTargetImage, layer, std::move(done)); break;
        default: FlyToBag(layer, std::move(done)); break;
    }
}

void RewardItem::FlyToCounter(const Ref<Node>& counter, const Ref<Node>& layer, Handler<> done) {
    const GameModel& model = GameModel::Instance();
    GetNode()->SetActive(false);
    // The start is the icon's position, not the cell's, so the flight begins at the picture the
    // player saw.
    model.genCoinPool->GenTween(Data().itemType, model.bottomUICtrl->CurShowIndex(), iconImage->GetNode()->Position(),
                                counter->Position(), layer, std::move(done));
}

void RewardItem::FlyToBag(const Ref<Node>& layer, Handler<> done) {
    constexpr float kLandingScale = 0.5f;
    // Keeping the world position lets the flight start where the item stood, although its parent
    // changes.
    GetNode()->SetParent(layer, Node::Keep::World);
    Tweens::Scale(GetNode(), kLandingScale, moveTime);
    // Moves for as long as it shrinks, so the end of this tween stands for both.
    Tweens::Move(GetNode(), GameModel::Instance().bagItemTargetImage->Position(), moveTime)
        .OnComplete(this, [this, done = std::move(done)] {
            MyAudioCtrl::Instance()->PlayEffect("qtddjl.mp3");
            GetNode()->SetActive(false);
            // Called last, so that whoever waits for it finds the item already hidden.
            done();
        });
}
