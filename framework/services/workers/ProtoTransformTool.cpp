#include "framework/services/workers/ProtoTransformTool.h"

#include "framework/core/ClassName.h"

namespace Corvane {

std::string ProtoMessage::ClassName() const {
    return ClassNameOf(typeid(*this));
}

std::string ProtoTransformTool::Serialize(const ProtoMessage*) const {
    constexpr std::size_t kMessageSize = 10;
    return std::string(kMessageSize, '\0');
}

std::unique_ptr<ProtoMessage> ProtoTransformTool::Deserialize(std::string_view) const {
    return std::make_unique<ProtoMessage>();
}

}  // namespace Corvane
