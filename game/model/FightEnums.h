#pragma once

#include <boost/describe/enum.hpp>

// What a unit's skeleton is playing.
BOOST_DEFINE_ENUM_CLASS(SkeletonStatu, landing, walking, idle, attack, skill)
// The style of a number over a unit.
BOOST_DEFINE_ENUM_CLASS(DamageTextType, none, criticalDamage, normalDamage, addHP, miss, addShield)
// The kind of a line of the fight log.
BOOST_DEFINE_ENUM_CLASS(MyLogType, getExp, levelUp, getEquip, recycleEquip, getGem, recycleGem, getSkillDebris)
