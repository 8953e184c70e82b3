#include "screens/hero/guide/NoviceGuideCtrl.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/hero/guide/NoviceGuide10.h"
#include "screens/hero/guide/NoviceGuide12.h"
#include "screens/hero/guide/NoviceGuide2_3.h"
#include "screens/hero/guide/NoviceGuide4.h"
#include "screens/hero/guide/NoviceGuide5.h"
#include "screens/hero/guide/NoviceGuide7.h"
#include "screens/hero/guide/NoviceGuide8.h"
#include "screens/hero/guide/NoviceGuide9_2.h"
#include "screens/main/bars/BottomUICtrl.h"
#include "screens/main/bars/BtnItem.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuideCtrl, BaseComponent, noviceGuide2_3, noviceGuide4, noviceGuide5, noviceGuide7,
                   noviceGuide8, noviceGuide9_2, noviceGuide10, noviceGuide12, shopBtn, anvilBtn, bossBtn,
                   roleBtnRedImage, shopBtnRedImage, anvilBtnRedImage, bossBtnRedImage, mapRedImage, fightRedImage)

namespace {

// The maps whose passing opens each feature.
constexpr int kSkillMap = 1;
constexpr int kShopMap = 2;
constexpr int kFreeEntryMap = 2;
constexpr int kMapSelectionMap = 3;
constexpr int kAnvilMap = 4;
constexpr int kBossMap = 6;
constexpr int kSecondBossMap = 9;

bool Passed(int map) {
    return Player().curChallengeBigLevel > map;
}

bool CanUnlock(RoleType hero) {
    return Player().hadNewRoleTween.at(ToIndex(hero)) == 0 &&
           GameModel::Instance().GetMaxRoleLevel() >= StaticData::levelRole.at(ToIndex(hero));
}

}  // namespace

Ref<NoviceGuideCtrl> NoviceGuideCtrl::Find() {
    return GameModel::Instance().noviceGuideCtrl.As<NoviceGuideCtrl>();
}

void NoviceGuideCtrl::OnCreate() {
    GameModel::Instance().noviceGuideCtrl = this;
    AddEvent<PassLevelEvent>(this, &NoviceGuideCtrl::PassGuide);
    AddEvent<NoviceGuide4OverEvent>(this, &NoviceGuideCtrl::SkillGuideOver);
    AddEvent<NoviceGuide5OverEvent>(this, &NoviceGuideCtrl::ShopGuideOver);
    AddEvent<NoviceGuide7OverEvent>(this, &NoviceGuideCtrl::AnvilGuideOver);
    AddEvent<NoviceGuide8OverEvent>(this, &NoviceGuideCtrl::BossGuideOver);
    AddEvent<NoviceGuide10OverEvent>(this, &NoviceGuideCtrl::MapGuideOver);
    AddEvent<NoviceGuide12OverEvent>(this, &NoviceGuideCtrl::AutoDecompostionOver);
    AddEvent<RoleLevelUpEvent>(this, &NoviceGuideCtrl::CheckNeedRoleGuide);
    AddEvent<AddNewRoleEvent>(this, &NoviceGuideCtrl::CheckNeedRoleGuide);
    AddEvent<BagHadCountEvent>(this, &NoviceGuideCtrl::CheckAutoDecompostion);
    AddEvent<FreeTickUpdateEvent>(this, &NoviceGuideCtrl::CheckFreeTickEvent);
    Oninit();
}

void NoviceGuideCtrl::Oninit() {
    if (Local().noviceGuide2_3 == 0) noviceGuide2_3->GetNode()->SetActive(true);
    selectRoleReds.assign(std::size(kRoleTypes), false);
}

void NoviceGuideCtrl::OnStart() {
    PassGuide();
    ShowFirstEquipGuide();
}

void NoviceGuideCtrl::ShowGuide4() {
    noviceGuide4->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide5() {
    noviceGuide5->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide7() {
    noviceGuide7->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide8() {
    noviceGuide8->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide9_2() {
    noviceGuide9_2->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide10(Handler<const std::any&> closed) {
    noviceGuide10->SetPanelCallBack(std::move(closed));
    noviceGuide10->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide12() {
    noviceGuide12->GetNode()->SetActive(true);
}

void NoviceGuideCtrl::PassGuide() {
    const LocalData& local = Local();
    isNeedGuide4 |= Passed(kSkillMap) && local.noviceGuide4 == 0;
    isNeedGuide5 |= Passed(kShopMap) && local.noviceGuide5 == 0;
    isNeedGuide7 |= Passed(kAnvilMap) && local.noviceGuide7 == 0;
    isNeedGuide8 |= Passed(kBossMap) && local.noviceGuide8 == 0;
    isNeedGuide10 |= Passed(kMapSelectionMap) && local.noviceGuide10 == 0;
    CheckEquipRed();
    CheckShopRed();
    CheckAnvilRed();

    shopBtn->SetActive(Passed(kShopMap));
    anvilBtn->SetActive(Passed(kAnvilMap));
    bossBtn->SetActive(Passed(kBossMap));
    // These two refresh the other dots.
    CheckSecondBoss();
    CheckFreeTick();
}

void NoviceGuideCtrl::CheckNeedRoleGuide() {
    noviceGuide6_2 = CanUnlock(RoleType::Priest);
    noviceGuide6_3 = CanUnlock(RoleType::Archer);
    noviceGuide6_4 = CanUnlock(RoleType::Mage);
    noviceGuide6_5 = CanUnlock(RoleType::Assassin);
    CheckEquipRed();
}

void NoviceGuideCtrl::ShowFirstEquipGuide() {
    const GameModel& model = GameModel::Instance();
    isNeedGuide11 = false;
    if (Local().noviceGuide11 == 0 && model.CheckNewEquip()) {
        const auto bar = model.bottomUICtrl.As<BottomUICtrl>();
        if (bar->curShowIndex == bar->roleIndex) {
            Local().noviceGuide11 = 1;
        } else {
            isNeedGuide11 = true;
        }
    }
    CheckEquipRed();
}

void NoviceGuideCtrl::CheckAutoDecompostion() {
    if (Local().noviceGuide12 != 0) return;
    isNeedGuide12 = !GameModel::Instance().CheckPlayerBagIsNotFull();
    CheckEquipRed();
}

void NoviceGuideCtrl::CheckFreeTick() {
    const auto& freeEntries = Local().levelFreeCount;
    isFreeMap = false;
    for (int index = 0; index < std::ssize(freeEntries) && Passed(index + 1); ++index) {
        isFreeMap |= Passed(kFreeEntryMap) && freeEntries.at(index) > 0;
    }
    CheckFightRed();
    CheckMapRed();
}

void NoviceGuideCtrl::CheckSecondBoss() {
    isNeedGuide13 = Local().noviceGuide13 == 0 && Passed(kSecondBossMap);
    CheckBossRed();
}

void NoviceGuideCtrl::UpdateSelectRed(RoleType roleType, bool isRed) {
    selectRoleReds.at(ToIndex(roleType)) = isRed;
    CheckEquipRed();
}

void NoviceGuideCtrl::SkillGuideOver() {
    isNeedGuide4 = false;
    CheckEquipRed();
}

void NoviceGuideCtrl::ShopGuideOver() {
    isNeedGuide5 = false;
    CheckShopRed();
}

void NoviceGuideCtrl::AnvilGuideOver() {
    isNeedGuide7 = false;
    CheckAnvilRed();
}

void NoviceGuideCtrl::BossGuideOver() {
    isNeedGuide8 = false;
    CheckBossRed();
}

void NoviceGuideCtrl::MapGuideOver() {
    isNeedGuide10 = false;
    CheckMapRed();
}

void NoviceGuideCtrl::AutoDecompostionOver() {
    isNeedGuide12 = false;
    CheckEquipRed();
}

void NoviceGuideCtrl::CheckEquipRed() {
    const bool heroWaits = noviceGuide6_2 || noviceGuide6_3 || noviceGuide6_4 || noviceGuide6_5;
    const bool heroIsRed = std::find(selectRoleReds.begin(), selectRoleReds.end(), true) != selectRoleReds.end();
    roleBtnRedImage->SetActive(isNeedGuide4 || isNeedGuide11 || isNeedGuide12 || heroWaits || heroIsRed);
}

void NoviceGuideCtrl::CheckShopRed() {
    shopBtnRedImage->SetActive(isNeedGuide5);
}

void NoviceGuideCtrl::CheckAnvilRed() {
    anvilBtnRedImage->SetActive(isNeedGuide7);
}

void NoviceGuideCtrl::CheckBossRed() {
    bossBtnRedImage->SetActive(isNeedGuide8 || isNeedGuide13);
}

void NoviceGuideCtrl::CheckMapRed() {
    mapRedImage->SetActive(isNeedGuide10 || isFreeMap);
}

void NoviceGuideCtrl::CheckFightRed() {
    fightRedImage->SetActive(isFreeMap);
}
