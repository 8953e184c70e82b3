#include "engine/scene/Registration.h"

// The shared button styles name this component of the game, which the engine's tests are not linked with.
class ClickMusic : public Component {
public:
    std::string clickType;
};

REGISTER_COMPONENT(ClickMusic, Component, clickType)
