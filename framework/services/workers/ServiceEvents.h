#pragma once

#include <memory>

#include "framework/core/BaseEvent.h"
#include "framework/services/workers/ProtoTransformTool.h"

namespace Corvane {

// Asks the network manager to connect, and to keep reconnecting.
struct GE_ConnectTcpReq : BaseEvent {};

// The outcome of each attempt, posted to the game service.
struct GE_ConnectTcpAck : BaseEvent {
    bool bSuc = false;
};

struct GE_SendProto : BaseEvent {
    std::shared_ptr<const ProtoMessage> proto;
};

struct GE_GameQuit : BaseEvent {};

// The last event that a service delivers before CloseAllThread ends its loop.
struct ThreadQuitEvent : BaseEvent {};

}  // namespace Corvane
