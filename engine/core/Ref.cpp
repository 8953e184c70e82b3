/*
 * Manages the small shared state through which lifelines learn that a Tracked object is gone.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

void Lifeline::Release() {
    // The state outlives its object until the last lifeline lets go.
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() {
    life.state = new Lifeline::State;
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // Only the flag changes, so expiring twice is harmless.
    life.state->alive = false;
}

void ThrowDeadRef(const char* function) {
    // The function's signature ends in the name of the target's class.
    const std::string_view signature = function;
    throw std::logic_error("use of a null or destroyed reference " +
                           std::string(signature.substr(signature.rfind('['))));
}
