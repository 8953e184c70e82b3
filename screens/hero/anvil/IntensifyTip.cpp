/*
 * Shows a success or failure mark that turns into view and then rises; several can be in flight at
 * once. SetShowTip takes an image from the queue, and the end of its sequence returns it through
 * RecyleImage. Flying marks sit under showParent and returned ones under imageTransform, and
 * DisenableAll relies on that split to find those still in flight.
 */
#include "screens/hero/anvil/IntensifyTip.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(IntensifyTip, Component, imageTemplate, succSprite, failSprite, imageTransform, showParent,
                   rotateTime, upTime, moveH)

namespace {

constexpr float kEdgeOn = 90;

}  // namespace

void IntensifyTip::SetShowTip(bool succeeded) {
    const Ref<Image> image = GetNewImage(succeeded);
    const Ref<Node> mark = image->GetNode();
    // At 90 degrees the mark is edge-on and cannot be seen; the first leg turns it to 0 before the
    // rise begins.
    mark->pitch = kEdgeOn;
    mark->SetLocalPosition({});

    const Sequence flight = Tweens::NewSequence(this);
    flight.Append(Tweens::Pitch(mark, 0, rotateTime)).Append(Tweens::LocalMoveY(mark, moveH, upTime));
    flight.OnComplete(this, [this, image] { RecyleImage(image); });
    // Finished sequences are dropped whenever a new tip starts, so the list does not keep growing.
    std::erase_if(sequences, [](const Sequence& sequence) { return !sequence.Active(); });
    sequences.push_back(flight);
}

Ref<Image> IntensifyTip::GetNewImage(bool succeeded) {
    // The queue is topped up first, so front() below has an image to return.
    if (imageQueue.empty()) imageQueue.push_back(imageTemplate.Instantiate<Image>(showParent));
    const Ref<Image> image = imageQueue.front();
    imageQueue.pop_front();
    image->sprite = succeeded ? succSprite : failSprite;
    image->SetNativeSize();
    image->GetNode()->SetParent(showParent);
    return image;
}

void IntensifyTip::RecyleImage(const Ref<Image>& image) {
    Node& mark = *image->GetNode();
    mark.SetLocalPosition({});
    mark.pitch = 0;
    mark.SetParent(imageTransform);
    imageQueue.push_back(image);
}

void IntensifyTip::DisenableAll() {
    // Killed before the marks are recycled, or a flight could go on moving an image that is
    // already queued.
    for (const Sequence& sequence : sequences) sequence.Kill();
    sequences.clear();
    // Each child goes into the queue as a mark, so showParent must hold nothing else.
    for (const Ref<Node>& mark : showParent->Children()) RecyleImage(mark->Get<Image>());
}
