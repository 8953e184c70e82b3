#pragma once

#include <vector>

#include "framework/core/Clown.h"

namespace Corvane {

// Starts actions at their times on its own time line. It completes when its clock has passed the line's end, without
// waiting for them, and destroys them when it is destroyed.
class ClownSequence final : public IClown {
public:
    // At the end of the time line.
    ClownSequence& Append(const ObjectPtr<IClown>& clown) { return Insert(latestInsertTime, clown); }
    ClownSequence& Insert(float time, const ObjectPtr<IClown>& clown);
    ClownSequence& AppendInterval(float seconds);
    ClownSequence& AppendCallback(Handler<> callback) { return InsertCallback(latestInsertTime, std::move(callback)); }
    // It does not lengthen the time line.
    ClownSequence& InsertCallback(float time, Handler<> callback);

    void Kill() override;
    float BlockTime() const override { return latestInsertTime; }

private:
    void Place(float time, const ObjectPtr<IClown>& clown);
    void Begin() override { Advance(); }
    void Advance() override;
    void OnDestroy() override;

    std::vector<ObjectPtr<IClown>> sequencedClowns;
    float latestInsertTime = 0;
};

// Makes a sequence in one expression.
class ClownSequenceBuilder {
public:
    ClownSequenceBuilder& Append(const ObjectPtr<IClown>& clown);
    ClownSequenceBuilder& Insert(float time, const ObjectPtr<IClown>& clown);
    ClownSequenceBuilder& AppendInterval(float seconds);
    ClownSequenceBuilder& AppendCallback(Handler<> callback);
    ClownSequenceBuilder& InsertCallback(float time, Handler<> callback);
    ClownSequenceBuilder& OnComplete(Handler<> callback);
    ObjectPtr<ClownSequence> Build() const { return sequence; }

private:
    ObjectPtr<ClownSequence> sequence = BaseObject::Make<ClownSequence>();
};

}  // namespace Corvane
