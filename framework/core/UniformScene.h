#pragma once

#include "framework/core/BaseScene.h"

// The usual scene: it has the canvases and a runner of timed actions, and takes the object pools with it when it goes.
// It serves every scene file that has no class of its own.
class UniformScene : public BaseScene {
public:
    static constexpr std::string_view kName = "UniformScene";

    explicit UniformScene(std::string_view name = kName) : BaseScene(name) {}

    void Init() override;

protected:
    void OnDestroy() override;
};

class LoadScene : public UniformScene {
public:
    static constexpr std::string_view kName = "LoadScene";

    LoadScene() : UniformScene(kName) {}
};

class GameScene : public UniformScene {
public:
    static constexpr std::string_view kName = "GameScene";

    GameScene() : UniformScene(kName) {}
};
