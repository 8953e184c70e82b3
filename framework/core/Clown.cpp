#include "framework/core/Clown.h"

#include "engine/core/Clock.h"
#include "framework/core/ClownController.h"
#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {

void IClown::Run() {
    IClownController* runner = ClownController::Instance();
    if (!runner) throw QuillonFrameworkException("There is no ClownController between two scenes");
    runner->Run(Held(this));
}

void IClown::InnerRun() {
    if (running || completed || IsDestroyed()) return;
    running = true;
    Begin();
}

void IClown::Update() {
    if (!running || completed) return;
    m_time += Clock::Delta();
    Advance();
}

void IClown::OnDestroy() {
    onComplete = nullptr;
    if (ClownController* runner = ClownController::Instance()) runner->Remove(*this);
}

void Clown::Kill() {
    OnKill();
    MarkCompleted();
}

void Clown::Begin() {
    Excute();
    Advance();
}

void Clown::Advance() {
    if (IsCompleted() || m_time < blockTime) return;
    MarkCompleted();
    OnCompleted();
    TellCompletion();
}

}  // namespace Corvane
