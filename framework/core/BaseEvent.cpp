#include "framework/core/BaseEvent.h"

namespace Corvane {

bool EventHandler::operator==(const EventHandler& other) const {
    if (call == other.call) return true;
    return method != decltype(method){} && method == other.method && owner == other.owner &&
           *eventType == *other.eventType;
}

}  // namespace Corvane
