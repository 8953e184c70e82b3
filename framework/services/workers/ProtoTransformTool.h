#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

// The base of the network service's messages.
class ProtoMessage {
public:
    virtual ~ProtoMessage() = default;

    // Without its namespaces.
    std::string ClassName() const;
    virtual std::string ToString() const { return ClassName(); }
};

// Turns messages into bytes and back. The network service defines no message format: every message goes out as ten zero
// bytes, and every frame comes in as a plain message.
class ProtoTransformTool {
public:
    std::string Serialize(const ProtoMessage* message) const;
    std::unique_ptr<ProtoMessage> Deserialize(std::string_view bytes) const;
};

}  // namespace Corvane
