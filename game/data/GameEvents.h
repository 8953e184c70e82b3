#pragma once

#include "engine/core/DateTime.h"
#include "framework/core/BaseEvent.h"
#include "game/data/GameEnums.h"

// The game's events. All are posted, never sent. Most carry nothing: the listener reads the new state from the model.

// A balance changed.
struct CoinEvent : BaseEvent {};
struct DiamondEvent : BaseEvent {};
struct IntensifyEvent : BaseEvent {};
struct TicketsEvent : BaseEvent {};
// The bag's contents or its capacity changed.
struct BagHadCountEvent : BaseEvent {};
// The automatic breakdown settings changed.
struct SelectBreakTypeEvent : BaseEvent {};
// A map was won.
struct PassLevelEvent : BaseEvent {};
// The game mode changed.
struct GameStatuEvent : BaseEvent {};
// The damage or healing statistics changed.
struct RoleDamageEvent : BaseEvent {};
// A free map entry was used.
struct FreeTickUpdateEvent : BaseEvent {};
// A fight of the boss challenge ended.
struct BossFightOverEvent : BaseEvent {};
// The party's score changed.
struct RoleScoreEvent : BaseEvent {};
// A hero was unlocked.
struct AddNewRoleEvent : BaseEvent {};
// A hero gained a level.
struct RoleLevelUpEvent : BaseEvent {};
// A hero's equipment changed.
struct RoleEquipEvent : BaseEvent {};
// The formation was confirmed.
struct ChangeOfPositionEvent : BaseEvent {};
// A rewarded advert was watched to the end.
struct SuccADEvent : BaseEvent {};
// The bottom bar shows another page.
struct ShowGamePanelEvent : BaseEvent {};
// The sign-in panel opened.
struct ShowSignEvent : BaseEvent {};
// The player signed in.
struct SignEvent : BaseEvent {};
// The sound-effect switch changed.
struct AudioEffectEvent : BaseEvent {};
// The music switch changed.
struct AudioBgmEvent : BaseEvent {};
// The clock was set to the server's time, and the offline time is known.
struct OutLineEvent : BaseEvent {};
// The shop's countdown ran out.
struct ShopUpdateEvent : BaseEvent {};

// A game time was applied.
struct GetGameTimeEvent : BaseEvent {
    explicit GetGameTimeEvent(DateTime WebTime) : WebTime(WebTime) {}
    DateTime WebTime;
};

// The skill with this id gained a level.
struct SkillActiveEvent : BaseEvent {
    explicit SkillActiveEvent(int index) : index(index) {}
    int index;
};

// The shard count of the skill with this id changed.
struct GetSkillDebrisEvent : BaseEvent {
    explicit GetSkillDebrisEvent(int index) : index(index) {}
    int index;
};

// A hero's statistics changed.
struct RoleDataEvent : BaseEvent {
    explicit RoleDataEvent(RoleType roleType) : roleType(roleType) {}
    RoleType roleType;
};

// A hero's cast order may have changed.
struct RoleSkillPriorityEvent : BaseEvent {
    explicit RoleSkillPriorityEvent(RoleType roleType) : roleType(roleType) {}
    RoleType roleType;
};

// A hero got a cloak.
struct RoleCloakEvent : BaseEvent {
    explicit RoleCloakEvent(RoleType roleType) : roleType(roleType) {}
    RoleType roleType;
};

// A hero obtained or put on a skin.
struct GetNewRoleSkinEvent : BaseEvent {
    explicit GetNewRoleSkinEvent(RoleType roleType) : roleType(roleType) {}
    RoleType roleType;
};

// A hero now wears this skin.
struct SkinEvent : BaseEvent {
    SkinEvent(RoleType roleType, int skinIndex) : roleType(roleType), skinIndex(skinIndex) {}
    RoleType roleType;
    int skinIndex;
};
