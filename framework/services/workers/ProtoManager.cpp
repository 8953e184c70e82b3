#include "framework/services/workers/ProtoManager.h"

#include "framework/core/Log.h"
#include "framework/services/workers/ServiceEvents.h"
#include "framework/services/workers/ServiceManager.h"

namespace Corvane {

void ProtoManager::PostProto(int serviceId, std::shared_ptr<const ProtoMessage> message) {
    GE_SendProto event;
    event.proto = std::move(message);
    ServiceManager::Instance().Require(serviceId).PostEvent(std::move(event));
}

void ProtoManager::OnRecvProto(const ProtoMessage* message) {
    Log::Info("受到协议包[{0}]", message ? message->ToString() : "");
    if (!message) return;
    const std::string name = HandlerName(message->ClassName());
    if (const auto handler = handlers.find(name); handler != handlers.end()) {
        handler->second(*message);
    } else {
        Log::Error("ProtoManager没有找到" + name);
    }
}

}  // namespace Corvane
