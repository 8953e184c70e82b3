#include "framework/core/GameHooks.h"

GameHooks& GameHooks::Instance() {
    static GameHooks hooks;
    return hooks;
}
