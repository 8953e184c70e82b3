#pragma once

#include <boost/describe/enum.hpp>
#include <cstddef>
#include <type_traits>

// The enumerations that the whole game shares. Tables and saves hold their numbers, so the order of members is fixed.

BOOST_DEFINE_ENUM_CLASS(RoleType, Soldier, Priest, Archer, Mage, Assassin, none)
BOOST_DEFINE_ENUM_CLASS(MonsterType, normal, smallBoss, bigBoss)
BOOST_DEFINE_ENUM_CLASS(CharacterType, none, role, monster)
BOOST_DEFINE_ENUM_CLASS(CharacterStatu, normal, toNormalAtk, toSkill, die)
BOOST_DEFINE_ENUM_CLASS(DamageType, spell, physical)
BOOST_DEFINE_ENUM_CLASS(GameStatu, challengeGame, bossGame, onHookGame)
// The four advert bonuses, the shop's countdown, and a plain tick.
BOOST_DEFINE_ENUM_CLASS(GameTimeType, coin, hp, atk, speed, shop, local, none)
BOOST_DEFINE_ENUM_CLASS(ItemType, none, equip, gem, coin, diamond, exp, skillDebris, intensify, tickets, skillDebrisNum)

BOOST_DEFINE_ENUM_CLASS(EquipRarity, ordinary, rare, superior, epic, legendary, mythic, none)
BOOST_DEFINE_ENUM_CLASS(EquipPartType, head, chest, hand, torque, ring, shoes, weapon, deputy, none)
BOOST_DEFINE_ENUM_CLASS(EffectRarity, C, B, A, S, None)
BOOST_DEFINE_ENUM_CLASS(EquipEffectType, none, Hp, PhysicalAttack, SpellAttack, PhysicalResistance, SpellsResistance,
                        CriticalStrike, Hit, Haste, Dodge, HPRevert, Hp_Percent)

// A member's place in a list that is indexed by its enumeration: `roleCloaks.at(ToIndex(roleType))`.
template <class E>
requires std::is_enum_v<E>
constexpr std::size_t ToIndex(E value) {
    return static_cast<std::size_t>(value);
}

inline constexpr RoleType kRoleTypes[] = {RoleType::Soldier, RoleType::Priest, RoleType::Archer, RoleType::Mage,
                                          RoleType::Assassin};
inline constexpr EquipPartType kEquipParts[] = {EquipPartType::head,   EquipPartType::chest, EquipPartType::hand,
                                                EquipPartType::torque, EquipPartType::ring,  EquipPartType::shoes,
                                                EquipPartType::weapon, EquipPartType::deputy};
inline constexpr std::size_t kEquipRarityCount = ToIndex(EquipRarity::none);
