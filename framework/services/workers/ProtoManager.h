#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/ClassName.h"
#include "framework/services/workers/ProtoTransformTool.h"
#include "framework/services/workers/ServiceObject.h"

namespace Corvane {

// Hands each received message to the handler of its class. It has none of its own: a derived class adds them.
class ProtoManager : public NetworkServiceObject {
public:
    // Asks the service of that id to send the message. Any thread may call it.
    static void PostProto(int serviceId, std::shared_ptr<const ProtoMessage> message);

    void OnRecvProto(const ProtoMessage* message);

protected:
    template <class Message>
    void AddProtoHandler(std::function<void(const Message&)> handler) {
        handlers[HandlerName(ClassNameOf(typeid(Message)))] = [handler =
                                                                   std::move(handler)](const ProtoMessage& message) {
            handler(dynamic_cast<const Message&>(message));
        };
    }

private:
    static std::string HandlerName(const std::string& className) { return "OnProto_" + className; }

    std::map<std::string, std::function<void(const ProtoMessage&)>> handlers;
};

}  // namespace Corvane
