#pragma once

#include "framework/core/BaseObject.h"

namespace Corvane {

// What only the runner and sequences ask of an action.
class IInnerClown {
public:
    // Starts it, unless it is running or completed.
    virtual void InnerRun() = 0;

protected:
    ~IInnerClown() = default;
};

// What an action and a sequence of actions share. It is idle, then running, then completed, and then destroyed by the
// scene's runner or by its sequence.
class IClown : public SceneObject, public IInnerClown, public IUpdate {
public:
    // Hands it to the scene's runner, which starts it in its next step. Throws between two scenes.
    void Run();
    // Replaces any earlier one.
    void OnComplete(Handler<> callback) { onComplete = std::move(callback); }
    // Completes it without telling the completion callback. If it has not started, it never will.
    virtual void Kill() = 0;

    bool IsRunning() const { return running; }
    bool IsCompleted() const { return completed; }
    // How long it stays busy, in seconds.
    virtual float BlockTime() const = 0;

    // Its place on the time line of the sequence that holds it.
    float SequenceStartTime = 0;
    float SequenceEndTime = 0;

    void InnerRun() final;
    void Update() final;

protected:
    void MarkCompleted() { completed = true; }
    void TellCompletion() const { onComplete(); }
    void OnDestroy() override;

    // Counted from its start.
    float m_time = 0;

private:
    virtual void Begin() = 0;
    virtual void Advance() = 0;

    bool running = false;
    bool completed = false;
    Handler<> onComplete;
};

// The base of timed actions. One performs Excute when it starts, and completes when its block time has passed.
class Clown : public IClown {
public:
    explicit Clown(float blockTime = 0) : blockTime(blockTime) {}

    void Kill() final;
    float BlockTime() const final { return blockTime; }

protected:
    virtual void Excute() {}
    virtual void OnCompleted() {}
    virtual void OnKill() {}

    float blockTime;

private:
    void Begin() final;
    void Advance() final;
};

// An action that only calls back, and takes no time.
class CallbackClown final : public Clown {
public:
    explicit CallbackClown(Handler<> callback) : _callback(std::move(callback)) {}

private:
    void Excute() override { _callback(); }

    Handler<> _callback;
};

}  // namespace Corvane
