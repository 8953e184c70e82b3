#pragma once

#include "game/data/equipment/EquipData.h"
#include "game/data/saves/Nullable.h"

// What stays on the device: LocalData.json. Flags are 1 and 0. Once DataManager has filled it in, every list has the
// length given here.
struct LocalData {
    int audioEffectIsOpen = 1;
    int audioBgmIsOpen = 1;
    int visratorIsOpen = 1;
    // The sign-in panel has opened by itself today.
    int hadSignPanel = 0;

    // The guide steps that are done.
    int noviceGuide1 = 1;
    int noviceGuide2_3 = 0;
    int noviceGuide4 = 0;
    int noviceGuide5 = 0;
    int noviceGuide7 = 0;
    int noviceGuide8 = 0;
    int noviceGuide9_1 = 0;
    int noviceGuide9_2 = 0;
    int noviceGuide10 = 0;
    int noviceGuide11 = 0;
    int noviceGuide12 = 0;
    int noviceGuide13 = 0;

    // Rewards taken through adverts: diamonds and coins today, tickets ever.
    int freeADDiamond = 0;
    int freeADCoin = 0;
    int freeADTickets = 0;
    // 36 by map index: free entries left today.
    SavedList<int> levelFreeCount;
    // 9 flags by shop slot: bought.
    SavedList<int> shopItemStatus;
    int skillIsFree = 0;
    SavedList<EquipPtr> shopEquipData;
    int quickBattleCount = 0;
    // 4 each by advert bonus (GameTimeType): its free use is spent, adverts watched, seconds left.
    SavedList<int> hadBuffs;
    SavedList<int> typeADCountList;
    SavedList<int> typeADBuffTimeList;
    int shopFreeRefreshADCount = 0;
    // Seconds until the shop renews itself.
    int shopItemNextTime = 0;
    int shopFreeCardADCount = 0;

    // Automatic breakdown takes every level or those below decomposeEquipLevel, up to this rarity; -1 takes nothing.
    int isAlldecomposeLevel = 1;
    int decomposeEquipLevel = 0;
    int decomposeEquipQuality = -1;

    // The back row and the front row of the formation.
    SavedList<RoleType> roleTypes1;
    SavedList<RoleType> roleTypes2;
    // The group of the boss challenge reached today.
    int playerBossBoxIndex = 0;
    // 3 flags by group: its chest was claimed today.
    SavedList<int> hadBigBossBoxRewards;
    // 36 by map index: 0 locked, 1 open, 2 beaten today.
    SavedList<int> bigBossStatus;
    // 1 when the next ten-card draw holds a mythic for certain.
    int diamond10Count = 0;
    // 5 by hero: the cast order, as positions in the hero's skill list.
    SavedList<std::vector<int>> skillPrioritys;
};
