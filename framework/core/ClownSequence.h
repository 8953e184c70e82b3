#pragma once

#include <vector>

#include "framework/core/Clown.h"

namespace Corvane {

// A time line of actions. To append is to insert at its end.
class IClownSequence : public IClown {
public:
    virtual IClownSequence& Append(const ObjectPtr<IClown>& clown) = 0;
    virtual IClownSequence& Insert(float time, const ObjectPtr<IClown>& clown) = 0;
    virtual IClownSequence& AppendInterval(float seconds) = 0;
    virtual IClownSequence& AppendCallback(Handler<> callback) = 0;
    // It does not lengthen the time line.
    virtual IClownSequence& InsertCallback(float time, Handler<> callback) = 0;
};

// Starts actions at their times on its own time line. It completes when its clock has passed the line's end, without
// waiting for them, and destroys them when it is destroyed.
class ClownSequence final : public IClownSequence {
public:
    ClownSequence& Append(const ObjectPtr<IClown>& clown) override { return Insert(latestInsertTime, clown); }
    ClownSequence& Insert(float time, const ObjectPtr<IClown>& clown) override;
    ClownSequence& AppendInterval(float seconds) override;
    ClownSequence& AppendCallback(Handler<> callback) override {
        return InsertCallback(latestInsertTime, std::move(callback));
    }
    ClownSequence& InsertCallback(float time, Handler<> callback) override;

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
