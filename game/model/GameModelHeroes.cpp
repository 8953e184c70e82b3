/*
 * Manages the heroes' formation, levels and skins and the equipment they wear. Equipment moves
 * between a hero's slots and the bag through Wear, and each change ends in UpdateRoleEquip, which
 * recomputes the hero's values, updates the fielded unit if there is one, and then refreshes the
 * hero page and posts the score event. The remaining methods answer what a hero may wear and pick
 * or compare bag equipment.
 */
#include <algorithm>

#include "game/battle/unit/BaseRole.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"

using namespace ModelAccess;

namespace {

// The strengthening level at which each gem socket opens.
constexpr std::array kSocketLevels{10, 20, 50};

// One row of the saved formation. An empty place is either missing from its end or holds `none`.
struct FormationRow {
    static constexpr std::size_t kBackPlaces = 3;
    static constexpr std::size_t kFrontPlaces = 2;

    bool Holds(RoleType hero) const { return std::ranges::find(heroes, hero) != heroes.end(); }

    // False when the row is full.
    bool Admit(RoleType hero) const {
        // A short row grows at its end first, and a gap is reused only at full length. With three
        // places, a row holding a hero and `none` gets the newcomer third.
        if (heroes.size() < places) {
            heroes.push_back(hero);
            return true;
        }
        const auto gap = std::ranges::find(heroes, RoleType::none);
        if (gap == heroes.end()) return false;
        *gap = hero;
        return true;
    }

    // A reference to the saved list, so Admit changes the saved formation although it is const.
    std::vector<RoleType>& heroes;
    std::size_t places;
};

void JoinFormation(RoleType hero) {
    const FormationRow back{Local().roleTypes1, FormationRow::kBackPlaces};
    const FormationRow front{Local().roleTypes2, FormationRow::kFrontPlaces};
    // Checking both rows keeps a hero from standing in the formation twice.
    if (back.Holds(hero) || front.Holds(hero)) return;
    const bool standsInFront = hero == RoleType::Priest;
    // The second call is the fallback for a full preferred row. When both rows are full the hero
    // is unlocked but left out of the formation.
    if (!(standsInFront ? front : back).Admit(hero)) (standsInFront ? back : front).Admit(hero);
}

void Recompute(GameModel& model, RoleType roleType) {
    // The role data comes first, and the unit in the field is updated after it. Heroes outside the
    // field have no unit and need only the first step.
    model.GetRoleData(roleType)->GetAllUseEquipEffects(false);
    const auto fielded = model.roleItemDic.find(roleType);
    if (fielded != model.roleItemDic.end()) fielded->second->UpdateEquip();
}

// Puts `equip`, or nothing, into a slot, and what was there into the bag.
void Wear(GameModel& model, RoleType roleType, EquipPartType part, EquipPtr equip) {
    // The exchange fills the slot and hands back the old piece in one step, so neither is lost. A
    // null `equip` empties the slot.
    EquipPtr worn = std::exchange(model.roleSaveDataDic().at(roleType)->curRoleEquips_Base.at(part), std::move(equip));
    if (worn) model.playerBagEquips().push_back(std::move(worn));
    model.UpdateRoleEquip(roleType);
}

// The rule for equipment that is bound to nobody.
bool FitsFightingStyle(const EquipData& equip, const RoleData& hero) {
    // Archers are refused unbound weapons, whatever the damage type.
    if (hero.roleType() == RoleType::Archer && equip.equipPartType == EquipPartType::weapon) return false;
    const bool physical = hero.GetCurNormalAtkType() == DamageType::physical;
    // Only the two general types can match, so suit types such as Mage_Suit fail here and depend
    // on being bound to the hero.
    return equip.equipType == (physical ? EquipType::Physical_Item : EquipType::Spell_Item);
}

}  // namespace

void GameModel::AddRoleType(RoleType roleType) {
    // These two are ignored: no level is set and the formation stays as it is.
    if (roleType == RoleType::Soldier || roleType == RoleType::none) return;
    roleSaveDataDic().at(roleType)->level = StaticData::levelRole.at(ToIndex(roleType));
    JoinFormation(roleType);
    Recompute(*this, roleType);
}

bool GameModel::CheckRoleIsUnlock(RoleType roleType) const {
    return Player().hadNewRoleTween.at(ToIndex(roleType)) == 1;
}

int GameModel::GetMaxRoleLevel() const {
    // Stays 0 when there are no heroes.
    int highest = 0;
    for (const auto& [roleType, hero] : roleDataDic) highest = std::max(highest, hero->level());
    return highest;
}

bool GameModel::CheckMaxLevel() const {
    return std::ranges::all_of(roleDataDic,
                               [](const auto& entry) { return entry.second->level() >= StaticData::maxRoleLevel; });
}

bool GameModel::RoleHadNewSkin(RoleType roleType) const {
    const RoleUseData& saved = *roleSaveDataDic().at(roleType);
    // Skins are read in list order and the last unlocked one wins, so the result is true when the
    // hero wears anything other than that one. With nothing unlocked the comparison is against
    // skin 0.
    int newest = 0;
    for (int index = 0; index < std::ssize(saved.roleSkins); ++index) {
        if (RoleConfigCtrl::Instance().CheckRoleSkinIsUnLock(roleType, index)) {
            newest = saved.roleSkins[index].skinIndex;
        }
    }
    return saved.curSkinIndex != newest;
}

std::vector<int> GameModel::GetCurRoleSkillIndexs() const {
    std::vector<int> ids;
    for (const RoleType roleType : kRoleTypes) {
        if (CheckRoleIsUnlock(roleType)) std::ranges::copy(GetRoleData(roleType)->baseSkills, std::back_inserter(ids));
    }
    return ids;
}

void GameModel::UseTheEquipmentInBag(int bagIndex) {
    const RoleType roleType = roleBag->ShownRoleType();
    auto& bag = playerBagEquips();
    // The pointer is copied before the entry is erased, which keeps the piece alive, and a bad
    // index throws before the bag changes. Erasing before Wear also matters, because Wear may
    // append the old piece to this same bag.
    const EquipPtr equip = bag.at(bagIndex);
    bag.erase(bag.begin() + bagIndex);
    Wear(*this, roleType, equip->equipPartType, equip);
}

void GameModel::DisboardEquip(RoleType roleType, EquipPartType part) {
    Wear(*this, roleType, part, nullptr);
}

void GameModel::UpdateRoleEquip(RoleType roleType) {
    Recompute(*this, roleType);
    UpdateRoleData();
}

void GameModel::RoleDataUpdate(RoleType roleType) {
    GetRoleData(roleType)->UpdateRoleData(false);
    UpdateRoleData();
}

void GameModel::UpdateRoleData() {
    RefreshHeroPage();
    Post(RoleScoreEvent{});
}

bool GameModel::CanEquip(const EquipData& equip, RoleType roleType) const {
    if (!CanEquipLevel(equip, roleType)) return false;
    // A bound piece is decided by its hero alone, so damage type is not considered. Only unbound
    // pieces go on to the style rule.
    if (equip.roleType != RoleType::none) return equip.roleType == roleType;
    return FitsFightingStyle(equip, *GetRoleData(roleType));
}

bool GameModel::CanUseEquip(const EquipData& equip, RoleType roleType) const {
    // Leaves out the unlock and level conditions that CanEquip tests first, so a hero who is still
    // too low for a piece can pass here.
    return equip.roleType == roleType || FitsFightingStyle(equip, *GetRoleData(roleType));
}

bool GameModel::CanEquipLevel(const EquipData& equip, RoleType roleType) const {
    // Any value but 0 is enough here, while CheckRoleIsUnlock asks for exactly 1.
    return Player().hadNewRoleTween.at(ToIndex(roleType)) != 0 && GetRoleData(roleType)->level() >= equip.useLevel;
}

DamageType GameModel::GetEquipDamageType(EquipType equipType) {
    switch (equipType) {
        case EquipType::Spell_Item:
        case EquipType::Mage_Suit:
        case EquipType::Priest_Suit: return DamageType::spell;
        // Every type not listed above counts as physical.
        default: return DamageType::physical;
    }
}

int GameModel::GetRoleEquips_CanUseGems(RoleType roleType, EquipPartType part) const {
    const int level = roleSaveDataDic().at(roleType)->curRoleEquips_StrengthenLevel.at(part);
    // Counts the thresholds already reached: level 25 has passed 10 and 20, giving two sockets,
    // and level 9 gives none.
    return static_cast<int>(std::ranges::count_if(kSocketLevels, [level](int opensAt) { return level >= opensAt; }));
}

// Removes what it returns from the bag, so the caller becomes responsible for the pieces.
std::vector<EquipPtr> GameModel::GetArtifactEquip(int needCount) {
    std::vector<EquipPtr> taken;
    std::ranges::copy_if(playerBagEquips(), std::back_inserter(taken),
                         [](const EquipPtr& equip) { return equip->equipRarity >= EquipRarity::legendary; });
    // Sorts by rising score, so the cut below takes the weakest pieces and leaves the best in the
    // bag. Equal scores keep their bag order.
    std::ranges::stable_sort(taken, {}, [](const EquipPtr& equip) {
        return EquipCtrl::GetEquipScore(GetEquipDamageType(equip->equipType), *equip);
    });
    // A negative count takes nothing, and a bag with too few suitable pieces gives fewer than
    // asked, so callers must check the size.
    if (std::ssize(taken) > needCount) taken.resize(std::max(needCount, 0));
    for (const EquipPtr& equip : taken) std::erase(playerBagEquips(), equip);
    return taken;
}

// Orders better equipment first: a negative result means that `a` goes before `b`. Rarity decides,
// and the required level only breaks ties.
int GameModel::CompareTwoEquip(const EquipData& a, const EquipData& b) {
    if (a.equipRarity != b.equipRarity) return a.equipRarity > b.equipRarity ? -1 : 1;
    if (a.useLevel != b.useLevel) return a.useLevel > b.useLevel ? -1 : 1;
    return 0;
}

bool GameModel::CheckNewEquip() const {
    // The two starter pieces, known by sprite name, do not count as new equipment.
    return std::ranges::any_of(playerBagEquips(), [](const EquipPtr& equip) {
        return equip->spriteName != StaticData::firstHelpEquipName1 &&
               equip->spriteName != StaticData::firstHelpEquipName2;
    });
}

void GameModel::CheckStrengthen(bool isShow) {
    if (roleBag) roleBag->ShowAnvil(isShow);
}

void GameModel::CheckCancelDecompostion() {
    if (roleBag) roleBag->CancelDecompostion();
}

void GameModel::CheckCancelArtifact() {
    if (roleBag) roleBag->CancelArtifact();
}
