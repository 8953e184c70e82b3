#include "framework/core/ClownSequence.h"

#include <algorithm>

namespace Corvane {

ClownSequence& ClownSequence::Insert(float time, const ObjectPtr<IClown>& clown) {
    Place(time, clown);
    latestInsertTime = std::max(latestInsertTime, clown->SequenceEndTime);
    return *this;
}

ClownSequence& ClownSequence::AppendInterval(float seconds) {
    latestInsertTime += seconds;
    return *this;
}

ClownSequence& ClownSequence::InsertCallback(float time, Handler<> callback) {
    Place(time, Make<CallbackClown>(std::move(callback)));
    return *this;
}

void ClownSequence::Place(float time, const ObjectPtr<IClown>& clown) {
    clown->SequenceStartTime = time;
    clown->SequenceEndTime = time + clown->BlockTime();
    sequencedClowns.push_back(clown);
}

void ClownSequence::Kill() {
    for (const auto& clown : std::vector(sequencedClowns)) {
        if (clown->IsRunning() && !clown->IsCompleted()) clown->Kill();
    }
    MarkCompleted();
}

// An action may add to the sequence, or kill it.
void ClownSequence::Advance() {
    for (std::size_t i = 0; i < sequencedClowns.size() && !IsCompleted(); ++i) {
        if (sequencedClowns[i]->SequenceStartTime <= m_time) sequencedClowns[i]->InnerRun();
    }
    if (IsCompleted() || m_time <= latestInsertTime) return;
    MarkCompleted();
    TellCompletion();
}

void ClownSequence::OnDestroy() {
    for (const auto& clown : sequencedClowns) clown->Destroy();
    IClown::OnDestroy();
}

ClownSequenceBuilder& ClownSequenceBuilder::Append(const ObjectPtr<IClown>& clown) {
    sequence->Append(clown);
    return *this;
}

ClownSequenceBuilder& ClownSequenceBuilder::Insert(float time, const ObjectPtr<IClown>& clown) {
    sequence->Insert(time, clown);
    return *this;
}

ClownSequenceBuilder& ClownSequenceBuilder::AppendInterval(float seconds) {
    sequence->AppendInterval(seconds);
    return *this;
}

ClownSequenceBuilder& ClownSequenceBuilder::AppendCallback(Handler<> callback) {
    sequence->AppendCallback(std::move(callback));
    return *this;
}

ClownSequenceBuilder& ClownSequenceBuilder::InsertCallback(float time, Handler<> callback) {
    sequence->InsertCallback(time, std::move(callback));
    return *this;
}

ClownSequenceBuilder& ClownSequenceBuilder::OnComplete(Handler<> callback) {
    sequence->OnComplete(std::move(callback));
    return *this;
}

}  // namespace Corvane
