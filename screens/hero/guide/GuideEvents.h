#pragma once

#include "framework/core/BaseEvent.h"

// A step of the novice guide has ended: in this order, that for skills, the shop, the anvil, the boss challenge,
// breaking down by hand, the map selection and the automatic breakdown.
struct NoviceGuide4OverEvent : BaseEvent {};
struct NoviceGuide5OverEvent : BaseEvent {};
struct NoviceGuide7OverEvent : BaseEvent {};
struct NoviceGuide8OverEvent : BaseEvent {};
struct NoviceGuide9_2OverEvent : BaseEvent {};
struct NoviceGuide10OverEvent : BaseEvent {};
struct NoviceGuide12OverEvent : BaseEvent {};
