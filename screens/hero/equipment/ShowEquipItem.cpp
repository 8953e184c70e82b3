/*
 * Builds an equipment card and carries out its button. SetData stores the hero, the bag index, the
 * status and the equipment, and the Show methods then read these fields, so they must not run
 * before it. The status decides what the button offers, whether scores and extra effects are
 * compared, and what a click does. FitHeight comes last because it measures the rows that the
 * other steps have shown or hidden. The card does not close itself: it calls closeCallBack and
 * leaves that to its owner.
 */
#include "screens/hero/equipment/ShowEquipItem.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/core/TextFormat.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "screens/hero/equipment/CardLayout.h"
#include "screens/hero/equipment/EquipDisplay.h"
#include "screens/hero/equipment/ShowEquipBaseEffect.h"
#include "screens/hero/equipment/ShowEquipExtraEffect.h"
#include "screens/hero/equipment/ShowEquipGem.h"
#include "screens/hero/equipment/ShowEquipSuit.h"

REGISTER_COMPONENT(ShowEquipItem, Component, itemBg, effectParent, closeBtn, nameText, equipBg, lightImage, equipIcon,
                   equipPartText, scoreText, scoreImages, gemScoreText, roleText, useLevel, showEquipEffects,
                   showEquipGems, equipExtraEffectParent, showEquipExtraEffects, equipSuits, clickBtn, refusalText)

namespace {

constexpr float kContentMargin = 20;
constexpr float kCardMargin = 40;

// Why the hero cannot wear it, for a card that offers him no button: the card itself says "All-profession" for most.
std::string Refusal(const EquipData& equip, RoleType hero) {
    // The reasons are tried in order and the first that fits is given. A hero of the wrong role
    // and too low a level is told about the role, which no levelling would change.
    if (equip.roleType != RoleType::none && equip.roleType != hero)
        return Format("Only the {0} can wear it", equip.roleType);
    if (GameModel::Instance().GetRoleData(hero)->level() < equip.useLevel) {
        return Format("Needs a hero of level {0}", equip.useLevel);
    }
    if (hero == RoleType::Archer && equip.equipPartType == EquipPartType::weapon)
        return "The Archer shoots only his own bows";
    // What is left is put down to the type of equipment. This holds only if CanEquip has already
    // refused, so call it for nothing that the hero can wear.
    return equip.equipType == EquipType::Spell_Item ? "For heroes who cast spells"
                                                    : "For heroes who fight with weapons";
}

// Shows the first `count` rows, filling each, and hides the others.
template <class Row, class Fill>
void ShowRows(const std::vector<Ref<Row>>& rows, std::size_t count, Fill fill) {
    // The rows are a fixed set: with five rows and three entries, rows 0 to 2 are filled and 3 and
    // 4 hidden. Entries beyond the last row are not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->GetNode()->SetActive(i < count);
        if (i < count) fill(*rows[i], i);
    }
}

// The worn equipment's effects in their order, each with its match; then those that only the other has.
std::vector<ComparedEffect> PairEffects(const EquipData& own, const EquipData& worn) {
    std::vector<ComparedEffect> pairs;
    // The pairs point into the two pieces of equipment, so they may be used only while both exist
    // and their effect lists are unchanged.
    for (const EquipEffect& effect : worn.extraEquipEffects) pairs.push_back({.worn = &effect});
    for (const EquipEffect& effect : own.extraEquipEffects) {
        // If the worn one has A and B and the other has B and C, the result is A as a loss, B with
        // both sides, and C as a gain. Pairs without a worn side are passed over, so an appended
        // effect is never taken for a match.
        const auto match = std::ranges::find_if(pairs, [&](const ComparedEffect& pair) {
            return pair.worn && pair.worn->equipEffectType == effect.equipEffectType;
        });
        if (match != pairs.end()) {
            match->own = &effect;
        } else {
            pairs.push_back({.own = &effect});
        }
    }
    return pairs;
}

}  // namespace

void ShowEquipItem::OnCreate() {
    // Reads closeCallBack at the time of the click, so it may be set or replaced after OnCreate.
    closeBtn->onClick.Add(this, [this] { closeCallBack(); });
    clickBtn->onClick.Add(this, &ShowEquipItem::ClickClickBtn);
}

void ShowEquipItem::SetData(RoleType hero, int indexInBag, ShowEquipStatu statu, EquipPtr equip,
                            const EquipPtr& compared) {
    roleType = hero;
    bagIndex = indexInBag;
    showEquipStatu = statu;
    // The argument is empty after the move, so everything below uses the field. The equipment must
    // not be null, since the steps dereference it without a test.
    equipData = std::move(equip);
    ShowAction();
    ShowHeading();
    ShowScore(compared);
    ShowBaseEffects();
    ShowSockets();
    ShowExtraEquipEffects(statu, *equipData, compared);
    ShowSuits();
    FitHeight();
}

void ShowEquipItem::ShowAction() {
    const GameModel& model = GameModel::Instance();
    // Hidden first, so that a card used again does not keep an earlier refusal; the bag cases
    // below bring it back when needed.
    refusalText->GetNode()->SetActive(false);
    switch (showEquipStatu) {
        // Taking equipment off puts it in the bag, so the button works only while there is room.
        case ShowEquipStatu::equipped: clickBtn->SetInteractable(model.CheckPlayerBagIsNotFull()); break;
        case ShowEquipStatu::beCompared:
        case ShowEquipStatu::inBagShow: {
            // In the bag the card shows either the button or the reason for its absence.
            const bool wearable = model.CanEquip(*equipData, roleType);
            clickBtn->GetNode()->SetActive(wearable);
            refusalText->GetNode()->SetActive(!wearable);
            if (!wearable) refusalText->text = Refusal(*equipData, roleType);
            return;
        }
        case ShowEquipStatu::inLog: clickBtn->GetNode()->SetActive(false); break;
        case ShowEquipStatu::inArtifact: clickBtn->SetInteractable(true); break;
    }
}

void ShowEquipItem::ShowHeading() {
    EquipDisplay::ShowName(*equipData, *nameText);
    EquipDisplay::ShowPictures(*equipData, *equipBg, *lightImage, *equipIcon);
    equipPartText->text = EnumName(equipData->equipPartType);
    roleText->text = equipData->roleType == RoleType::none ? "All-profession" : Format("{0} Only", equipData->roleType);
    useLevel->text = GameModel::ShowEquipLevel(*equipData);
}

void ShowEquipItem::ShowScore(const EquipPtr& compared) {
    curEquipScore = EquipDisplay::ScoreFor(roleType, *equipData);
    scoreText->text = Format("Score:{0}", curEquipScore);
    // The parent is hidden and not just the label, so that nothing around the number remains when
    // there are no gems.
    gemScoreText->GetNode()->Parent()->SetActive(!equipData->gemDatas.empty());
    gemScoreText->text = Format("+{0}", EquipCtrl::GetGemsScore(equipData->gemDatas));
    const bool comparing = showEquipStatu == ShowEquipStatu::beCompared && compared;
    // Both scores are taken for the same hero. With 320 against 300 the lead is 20 and the first
    // mark shows; with nothing to compare it is 0, which hides both marks.
    const int lead = comparing ? curEquipScore - EquipDisplay::ScoreFor(roleType, *compared) : 0;
    CardLayout::ShowDifference(*scoreImages, static_cast<float>(lead));
}

void ShowEquipItem::ShowBaseEffects() {
    const auto& effects = equipData->baseEquipEffects;
    ShowRows(showEquipEffects, effects.size(), [&](ShowEquipBaseEffect& row, std::size_t i) {
        row.SetData(effects[i].equipEffectType, effects[i].addCount, effects[i].maxCount);
    });
}

void ShowEquipItem::ShowSockets() {
    // Every socket row is filled, with or without a gem, since each works out its own status.
    for (int i = 0; i < std::ssize(showEquipGems); ++i) showEquipGems[i]->SetData(i, roleType, *equipData);
}

void ShowEquipItem::ShowExtraEquipEffects(ShowEquipStatu statu, const EquipData& equip, const EquipPtr& compared) {
    // Takes either kind of list. The type of its entries picks the row's SetData: plain for an
    // effect, coloured for a pair.
    const auto showAll = [this](const auto& lines) {
        ShowRows(showEquipExtraEffects, lines.size(),
                 [&](ShowEquipExtraEffect& row, std::size_t i) { row.SetData(lines[i]); });
    };
    // A comparison may need more rows than the equipment has effects, because effects that only
    // the worn one has get a row too. With nothing worn to compare, the plain list is shown.
    if (statu == ShowEquipStatu::beCompared && compared) {
        showAll(PairEffects(equip, *compared));
    } else {
        showAll(equip.extraEquipEffects);
    }
}

void ShowEquipItem::ShowSuits() {
    ShowRows(equipSuits, equipData->suitTypeNames.size(),
             [this](ShowEquipSuit& row, std::size_t i) { row.SetData(static_cast<int>(i), roleType, *equipData); });
}

void ShowEquipItem::FitHeight() {
    CardLayout::SetHeight(*equipExtraEffectParent, CardLayout::ContentHeight(*equipExtraEffectParent));
    const float height = CardLayout::ContentHeight(*effectParent);
    // Both margins are added to the same height and not to each other: a content of 500 makes the
    // block 520 and the background 540 high.
    CardLayout::SetHeight(*effectParent, height + kContentMargin);
    CardLayout::SetHeight(*itemBg, height + kCardMargin);
    // The guide points at the button in this very frame.
    Layout::Rebuild(*GetNode());
}

void ShowEquipItem::ClickClickBtn() {
    GameModel& model = GameModel::Instance();
    const char* sound = "qtguangbi.mp3";
    switch (showEquipStatu) {
        case ShowEquipStatu::beCompared:
        case ShowEquipStatu::inBagShow:
            // The equipment is named by its place in the bag, so bagIndex must still be right when
            // the button is pressed.
            model.UseTheEquipmentInBag(bagIndex);
            sound = "qtzb.mp3";
            break;
        // The owner decides what happens here; the card then closes with the ordinary sound.
        case ShowEquipStatu::inArtifact: clickCallBack(); break;
        // If the bag is full, ShowAction disables the button and the card stays open, without a
        // sound.
        case ShowEquipStatu::equipped:
            // The fight goes on, and may have filled the bag since the card was opened.
            if (!model.CheckPlayerBagIsNotFull()) return ShowAction();
            model.DisboardEquip(roleType, equipData->equipPartType);
            break;
        // A card from the log has no action, so a click here neither plays a sound nor closes it.
        case ShowEquipStatu::inLog: return;
    }
    MyAudioCtrl::Instance()->PlayEffect(sound);
    // Comes last, so that nothing in this method uses the card once its owner has been told to
    // close it.
    closeCallBack();
}
