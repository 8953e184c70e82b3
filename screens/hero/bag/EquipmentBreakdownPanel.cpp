/*
 * Edits the breakdown rule held in the local data: a highest rarity, a level and a flag for all
 * levels. The controls are filled from that data on creation. Each change is written straight back
 * and then announced by SelectBreakTypeEvent, on which the bag's slots renew their ticks. The
 * resulting rule is reported when the panel hides or the application quits.
 */
#include "screens/hero/bag/EquipmentBreakdownPanel.h"

#include "engine/platform/Application.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Dropdown.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

REGISTER_COMPONENT(EquipmentBreakdownPanel, UIPanelComponent, QualityBtns, closeBtn, levelDropdown)

using ModelAccess::Local;
using ModelAccess::Player;

namespace {

// The options count down in steps from the top level, and "All" comes last.
constexpr int kTopLevel = 70;
constexpr int kLevelStep = 10;
// 70 / 10 = 7, so options 0 to 6 stand for levels 70 down to 10, and 7 is "All".
constexpr int kAllOption = kTopLevel / kLevelStep;

// Option 3 gives 70 - 30 = 40. It is not meant for kAllOption, which has no level of its own.
constexpr int LevelOf(int option) {
    return kTopLevel - kLevelStep * option;
}

void AnnounceChange() {
    MyAudioCtrl::Instance()->PlayEffect("qtdianji.mp3");
    ModelAccess::Post(SelectBreakTypeEvent{});
}

}  // namespace

void EquipmentBreakdownPanel::OnCreate() {
    // Filled before ClickLevel is attached, so that setting the initial value cannot write the
    // rule or play the click sound.
    OninitDropdown();
    closeBtn->onClick.Add(this, &EquipmentBreakdownPanel::ClickCloseBtn);
    levelDropdown->onValueChanged.Add(this, &EquipmentBreakdownPanel::ClickLevel);
    AddCallBack();
    UpdateEquipToggle();
}

void EquipmentBreakdownPanel::OnHide() {
    // When quitting, OnAppQuit sends the report, and this check prevents a second one.
    if (!Application::Quitting()) Upload_auto();
}

void EquipmentBreakdownPanel::OninitDropdown() {
    std::vector<std::string> options;
    for (int option = 0; option < kAllOption; ++option) options.push_back(Format("< Level {0}  ", LevelOf(option)));
    options.emplace_back("All");
    levelDropdown->SetOptions(std::move(options));
    // The inverse of LevelOf: a stored level of 40 gives 7 - 4 = option 3.
    levelDropdown->SetValue(Local().isAlldecomposeLevel == 1 ? kAllOption
                                                             : kAllOption - Local().decomposeEquipLevel / kLevelStep);
}

void EquipmentBreakdownPanel::AddCallBack() {
    ReadQuality();
    for (int rarity = 0; rarity < std::ssize(QualityBtns); ++rarity) {
        QualityBtns[rarity]->onClick.Add(this, [this, rarity] { ClickIndex(rarity); });
    }
}

void EquipmentBreakdownPanel::ReadQuality() {
    isSelects.clear();
    for (int rarity = 0; rarity < std::ssize(QualityBtns); ++rarity) {
        // The ticks are derived from one number: a quality of 2 ticks rarities 0, 1 and 2, and -1
        // ticks none.
        isSelects.push_back(Local().decomposeEquipQuality >= rarity);
    }
}

void EquipmentBreakdownPanel::UpdateEquipToggle() {
    for (std::size_t i = 0; i < QualityBtns.size(); ++i) {
        QualityBtns[i]->GetNode()->Child(0)->SetActive(isSelects.at(i));
    }
}

void EquipmentBreakdownPanel::ClickLevel(int option) {
    Local().isAlldecomposeLevel = option == kAllOption ? 1 : 0;
    // "All" leaves the last chosen level stored, and Upload_auto goes on reporting it.
    if (option != kAllOption) Local().decomposeEquipLevel = LevelOf(option);
    AnnounceChange();
}

void EquipmentBreakdownPanel::ClickIndex(int rarity) {
    // Clicking rarity 2 while it is ticked lowers the limit to 1; clicking a ticked 0 gives -1,
    // which selects no rarity.
    Local().decomposeEquipQuality = isSelects.at(rarity) ? rarity - 1 : rarity;
    // The ticks have to be derived anew before they are drawn, and the announcement comes last so
    // that listeners find the finished rule.
    ReadQuality();
    UpdateEquipToggle();
    AnnounceChange();
}

void EquipmentBreakdownPanel::Upload_auto() const {
    GameModel::Instance().UploadData("auto", Format("equipRarity_{0}|level_{1}|coin_{2}|diamond_{3}|",
                                                    static_cast<EquipRarity>(Local().decomposeEquipQuality),
                                                    Local().decomposeEquipLevel, Player().coin, Player().diamond));
}
