#pragma once

#include <array>
#include <span>

#include "game/data/GameEnums.h"

// The game's fixed numbers and texts. Times are seconds.
struct StaticData {
    static constexpr int maxRoleCount = 5;
    static constexpr int maxShopItemCount = 9;
    // The fighting time that one quick battle pays for.
    static constexpr int quickBattleTime = 1800;
    static constexpr int minOutLineRewardSecond = 300;
    static constexpr int maxOutLineRewardSecond = 43200;
    static constexpr float outLineRewardSecond_Mul = 0.3f;
    // The number of maps.
    static constexpr int maxPassLevel = 36;
    // The number of groups in the boss challenge.
    static constexpr int maxMazeBossLevel = 3;
    static constexpr int maxFreeCoinCount = 15;
    static constexpr int maxFreeDiamondCount = 15;
    static constexpr int maxFreeTicketsCount = 15;

    // The bag's places at the start, the extensions for sale, and the places that each adds.
    static constexpr int baseBagCount = 18;
    static constexpr int canAddBagCount = 5;
    static constexpr int onceAddCount = 6;

    static constexpr int maxShopFreeRefreshADCount = 25;
    static constexpr int shopItemNextTime = 1800;
    // The levels at which a skill gets its two upgrades and its shorter cooldown.
    static constexpr int skill_1 = 10;
    static constexpr int skill_2 = 20;
    static constexpr int skill_3 = 30;
    static constexpr int maxRoleLevel = 70;

    static constexpr const char* notEnough = "Not enough";
    static constexpr const char* bagIsFull = "Lack of backpack space!";
    static constexpr const char* strengthenSucc = "Strengthen the success";
    static constexpr const char* strengthenFail = "Reinforcing failure";

    static constexpr int equipMaxStrengthenLevel = 200;
    // The tier of level-70 equipment.
    static constexpr int lv70EquipStrengthLevel = 8;
    // By hero: the level that some hero must reach to unlock this one.
    static constexpr std::array levelRole{0, 10, 20, 30, 50};
    // Whom a revival looks for, in this order.
    static constexpr std::array resurrections{RoleType::Soldier, RoleType::Archer, RoleType::Mage, RoleType::Assassin};
    // By bands of ten hero levels.
    static constexpr std::array hasteMuls{15, 20, 20, 25, 25, 30, 30, 40};
    static constexpr int signMaxCount = 7;
    // The sign-in counts at which a cycle's milestone rewards can be claimed.
    static constexpr std::array reward2Indexs{3, 5, 7};
    static constexpr const char* firstHelpEquipName1 = "tbk00wq1";
    static constexpr const char* firstHelpEquipName2 = "tbk00xiong1";
    // An advert bonus can be extended while it has less than this left.
    static constexpr int maxBuffTime = 3001;

    static constexpr std::array soldierSkill{1, 2, 3, 4, 5};
    static constexpr std::array priestSkill{21, 22, 23, 24, 25};
    static constexpr std::array archerSkill{11, 12, 13, 14, 15};
    static constexpr std::array mageSkill{16, 17, 18, 19, 20};
    static constexpr std::array assassinSkill{6, 7, 8, 9, 10};
    static constexpr int roleMaxSkillCount = 5;

    static constexpr int roleMaxCloakCount = 3;
    // By cloak: its price in watched adverts, and its bonus to hit points and to attack.
    static constexpr std::array roleCloakNeedAdCount{10, 25, 50};
    static constexpr std::array roleCloakEffect1{0.05f, 0.1f, 0.15f};
    static constexpr std::array roleCloakEffect2{0.05f, 0.1f, 0.15f};

    // The share of damage that a vulnerable unit takes more, and a weakened one deals less.
    static constexpr float roleVulnerabilityEffect = 0.05f;
    static constexpr float roleWeaknessEffect = 0.1f;
    // The time scale under the speed bonus.
    static constexpr float gameMoreSpeed = 1.8f;
    static constexpr int maxShopFreeCardADCount = 10;
    // The number of stages in a map.
    static constexpr int oneLevelMaxMonsters = 12;

    // A hero's skill ids in skill-list order; empty for `none`.
    static constexpr std::span<const int> SkillsOf(RoleType roleType) {
        switch (roleType) {
            case RoleType::Soldier: return soldierSkill;
            case RoleType::Priest: return priestSkill;
            case RoleType::Archer: return archerSkill;
            case RoleType::Mage: return mageSkill;
            case RoleType::Assassin: return assassinSkill;
            default: return {};
        }
    }
};
