/*
 * Plays the clips of a shared SkeletonData and draws the posed figure. Initialize picks the data,
 * the skin and the first clip; SetAnimation makes a TrackEntry, and Replace swaps it in and ends
 * the old one. OnFrame advances the entry's time and reports completions, while Draw samples the
 * clip's channels at that time. While the component is hidden, a tween calls OnFrame in place of
 * the frame steps.
 */
#include "engine/ui/Skeleton.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Registration.h"
#include "engine/ui/SkeletonData.h"

REGISTER_COMPONENT(Skeleton, Graphic, skeleton, initialSkin, startingClip, startingLoop, timeScale)

namespace {

template <class T>
auto FirstKeyAfter(const Channel<T>& channel, float time) {
    return std::ranges::upper_bound(channel.keys, time, {}, &Channel<T>::Key::time);
}

// `rest` is the value of a channel without keys.
template <class T>
T Sample(const Channel<T>& channel, float time, T rest) {
    if (channel.keys.empty()) return rest;
    // The key found is strictly later than `time`, so the two key times differ and the division
    // below is never by zero. Of two keys at the same time the one listed later wins, which makes
    // a jump. Keys at 1 and 3 give a share of 0.5 at time 2.
    const auto to = FirstKeyAfter(channel, time);
    if (to == channel.keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == channel.keys.end()) return from->value;
    return from->value + (to->value - from->value) * Eased(to->ease, (time - from->time) / (to->time - from->time));
}

// Pictures cannot be blended, so each holds until the next key. Before the first key `rest` shows,
// whereas numbers already take the first key's value.
Sprite Sample(const Channel<Sprite>& channel, float time, Sprite rest) {
    const auto next = FirstKeyAfter(channel, time);
    return next == channel.keys.begin() ? rest : (next - 1)->value;
}

// Clip values are relative to the set-up pose: moves and turns are added and scales multiplied, so
// the rest values 0 and 1 leave the bone unchanged.
Affine Posed(const SkeletonBone& bone, const SkeletonClip::BoneChannels& channels, float time) {
    return Affine::From(bone.position + Sample(channels.move, time, Vec2{}),
                        bone.rotation + Sample(channels.turn, time, 0.0f),
                        bone.scale * Sample(channels.scale, time, Vec2{1, 1}));
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& items) {
    std::vector<std::string> names;
    for (const T& item : items) names.push_back(item.name);
    return names;
}

}  // namespace

void Skeleton::OnCreate() {
    // Code that adds the component names the skeleton afterwards.
    if (!skeleton.empty()) InitializeOnce();
}

void Skeleton::OnStart() {
    OnCreate();
}

void Skeleton::InitializeOnce() {
    if (!data) Initialize();
}

void Skeleton::Initialize() {
    // Set first, since on first use SetSkin and SetAnimation would otherwise call Initialize again
    // without end.
    data = &SkeletonData::Named(skeleton);
    skin = data->skins.empty() ? &data->bare : &data->skins.front();
    if (!initialSkin.empty()) SetSkin(initialSkin);
    // Without a valid starting clip the old entry must still go: its clip may belong to another
    // skeleton, and Draw indexes the clip's channels by the current bones and slots.
    if (startingClip.empty() || !SetAnimation(startingClip, startingLoop)) Replace(nullptr);
}

const SkeletonData& Skeleton::Data() const {
    return data ? *data : SkeletonData::Named(skeleton);
}

void Skeleton::SetSkin(std::string_view name) {
    InitializeOnce();
    if (const SkeletonSkin* found = data->FindSkin(name)) {
        skin = found;
    } else {
        Console::Error("skeleton \"" + skeleton + "\" has no skin \"" + std::string(name) + "\"");
    }
}

const std::string& Skeleton::SkinName() const {
    return skin ? skin->name : initialSkin;
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(std::string_view clip, bool loop) {
    InitializeOnce();
    const SkeletonClip* found = data->FindClip(clip);
    if (!found) {
        Console::Error("skeleton \"" + skeleton + "\" has no clip \"" + std::string(clip) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>(
        TrackEntry{.clipName = found->name, .duration = found->length, .loop = loop, .clip = found});
    // The old entry's onEnd runs in here and may set yet another clip, so the returned entry need
    // not be the current one.
    Replace(entry);
    if (!Running()) PlayOnHidden();
    return entry;
}

void Skeleton::ClearAnimation() {
    InitializeOnce();
    Replace(nullptr);
}

void Skeleton::Replace(std::shared_ptr<TrackEntry> entry) {
    const std::shared_ptr<TrackEntry> ended = std::exchange(current, std::move(entry));
    if (!ended) return;
    ended->onEnd();
    // Handlers often hold their own entry, and would keep it alive for ever.
    ended->onEnd.Clear();
    ended->onComplete.Clear();
}

void Skeleton::OnFrame() {
    const std::shared_ptr<TrackEntry> entry = current;
    if (!entry || (entry->completed && !entry->loop)) return;
    entry->time += std::max(0.0f, Clock::Delta() * timeScale);
    // A long frame may cover several turns: at duration 1 a time of 2.5 becomes 1.5 and then 0.5,
    // with two calls of onComplete. The loop stops when a handler replaces the entry. A looping
    // clip of zero length completes once a frame.
    for (bool again = true; again && entry == current && entry->time >= entry->duration;) {
        again = entry->loop && entry->duration > 0;
        entry->time = again ? entry->time - entry->duration : entry->duration;
        entry->completed = true;
        entry->onComplete();
    }
}

void Skeleton::PlayOnHidden() {
    if (hiddenSteps.Active()) return;
    // The test is part of the step because a caller can add its onComplete handler only after
    // SetAnimation has returned the entry.
    const auto step = [this](float) {
        // Nobody can tell how far a finished clip, or a loop without listeners, has got.
        const bool matters = current && (current->loop ? !current->onComplete.Empty() : !current->completed);
        if (matters && !GetNode()->Doomed()) {
            OnFrame();
        } else {
            hiddenSteps.Kill();
        }
    };
    hiddenSteps = Tweens::Progress(this, 1, step).SetLoops(Tween::kForever);
}

bool Skeleton::HasClip(std::string_view clip) const {
    return Data().FindClip(clip) != nullptr;
}

float Skeleton::ClipDuration(std::string_view clip) const {
    const SkeletonClip* found = Data().FindClip(clip);
    return found ? found->length : 0;
}

std::vector<std::string> Skeleton::ClipNames() const {
    return NamesOf(Data().clips);
}

std::vector<std::string> Skeleton::SkinNames() const {
    return NamesOf(Data().skins);
}

void Skeleton::Draw(DrawList& list, const DrawContext& context) const {
    if (!data) return;
    static const SkeletonClip::BoneChannels kStillBone;
    static const SkeletonClip::SlotChannels kStillSlot;
    const SkeletonClip* clip = current ? current->clip : nullptr;
    const float time = current ? current->time : 0;

    // Scratch space shared by all figures, resized before the loop so that the `parent` references
    // stay valid. A parent's index is below its child's, so its matrix is ready in time.
    static std::vector<Affine> bonesToCanvas;
    bonesToCanvas.resize(data->bones.size());
    for (std::size_t i = 0; i < bonesToCanvas.size(); ++i) {
        const SkeletonBone& bone = data->bones[i];
        const Affine& parent = bone.parent < 0 ? context.toCanvas : bonesToCanvas[bone.parent];
        bonesToCanvas[i] = parent * Posed(bone, clip ? clip->bones[i] : kStillBone, time);
    }
    for (std::size_t i = 0; i < skin->parts.size(); ++i) {
        const SkeletonPart& part = skin->parts[i];
        const SkeletonClip::SlotChannels& channels = clip ? clip->slots[i] : kStillSlot;
        const Sprite picture = Sample(channels.swap, time, part.picture);
        if (!picture) continue;
        const Rect rect{-picture.Size() / 2, picture.Size() / 2};
        // The fade replaces the part's alpha and then scales that of its colour: a fade of 0.5 on
        // a colour alpha of 0.5 gives 0.25, before the context's colour is applied.
        const float alpha = std::clamp(Sample(channels.fade, time, part.alpha), 0.0f, 1.0f);
        list.Add({.toCanvas = bonesToCanvas[part.bone] * part.toBone,
                  .rect = rect,
                  .shown = rect,
                  .color = context.color * part.color.WithAlpha(part.color.a * alpha),
                  .sprite = picture,
                  .greyscale = greyscale,
                  .additive = part.additive});
    }
}
