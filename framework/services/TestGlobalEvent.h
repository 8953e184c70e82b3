#pragma once

#include "framework/core/BaseEvent.h"

// An event without data, for trying out the event loop.
struct TestGlobalEvent : BaseEvent {};
