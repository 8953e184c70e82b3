/*
 * Moves values over time, singly or as entries on the time line of a sequence. Step adds the
 * passed seconds to each top-level tween and calls Seek, which works out the loop and the share of
 * it, and Show eases that share and applies it. For a sequence, Show seeks the entries in their
 * own time instead, forwards or backwards. Killing only marks a tween; Step releases the dead ones
 * after all have moved.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Console.h"

struct TweenState {
    struct Entry {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    explicit TweenState(Owner target) : target(std::move(target)) {}

    bool Alive() const { return !over && target.Alive() && std::ranges::all_of(owners, &Owner::Alive); }
    double Length() const {
        return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : double{duration} * loops;
    }
    void Seek(double time);
    void Release();

    Owner target;
    std::vector<Owner> owners;
    Action begin;
    std::function<void(float)> apply;
    Handler<> onComplete;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;

    // Of a sequence.
    std::vector<Entry> entries;
    // Where Join puts its tween: the start of what was appended last.
    float lastAppendedAt = 0;

    double elapsed = 0;
    double loop = 0;
    bool begun = false;
    bool atEnd = false;
    bool nested = false;
    bool over = false;
    bool released = false;

private:
    bool Backwards() const { return loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1; }
    void Show(float share);
    void PlayEntries(float time);
    void RewindEntries(float time);
};

void TweenState::Seek(double time) {
    // `begun` is not reset by a rewind, so `begin` runs once even when an enclosing sequence
    // loops.
    if (!std::exchange(begun, true)) {
        if (begin) begin();
        std::ranges::stable_sort(entries, {}, &Entry::at);
    }

    const bool finished = time >= Length();
    const double turns = duration > 0 ? time / duration : 0;
    // With a duration of 2 and 3 loops, time 5 gives 2.5 turns: loop 2, share 0.5. At time 6 the
    // tween is finished and stays in loop 2 with share 1, where the plain formula would give loop
    // 3 and share 0.
    const double wantedLoop = finished ? loops - 1 : std::floor(turns);
    // A sequence owes its callbacks for the rest of the loop that it leaves.
    while (!entries.empty() && loop < wantedLoop && Alive()) {
        Show(1);
        // A time of -1 lies before entries placed at 0 or later, so those that have begun are
        // rewound and can play again.
        if (loopType == LoopType::Restart) RewindEntries(-1);
        ++loop;
    }
    loop = wantedLoop;
    Show(finished ? 1 : static_cast<float>(turns - loop));

    if (!finished) atEnd = false;
    // `atEnd` makes completion count once, however often the end is sought again.
    if (!finished || !Alive() || std::exchange(atEnd, true)) return;
    // A nested tween stays alive after its end, because the sequence may rewind it and play it
    // again.
    over = !nested;
    onComplete();
}

void TweenState::Show(float share) {
    // On the way back the share is mirrored before easing, so the same curve is retraced.
    const float eased = Eased(ease, Backwards() ? 1 - share : share);
    if (apply) apply(eased);
    if (Backwards()) {
        RewindEntries(eased * duration);
    } else {
        // At the end the time is unlimited, so rounding cannot leave out an entry that lies right
        // at the end.
        PlayEntries(eased >= 1 ? std::numeric_limits<float>::max() : eased * duration);
    }
}

void TweenState::PlayEntries(float time) {
    for (std::size_t i = 0; i < entries.size() && Alive(); ++i) {
        // A copy, because a callback may add to this sequence and so move its entries in memory.
        const Entry entry = entries[i];
        if (time < entry.at || entry.tween->atEnd || !entry.tween->Alive()) continue;
        // A long frame is cut to the tween's length, so it lands exactly on its end.
        entry.tween->Seek(std::min<double>(time - entry.at, entry.tween->Length()));
    }
}

void TweenState::RewindEntries(float time) {
    // Goes from last to first, so when two entries drive the same value, the start of the earlier
    // one is what remains.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        TweenState& tween = *entry->tween;
        // An entry that ends at or before this time keeps its final state.
        if (!tween.begun || !tween.Alive() || time >= entry->at + tween.Length()) continue;
        tween.RewindEntries(time - entry->at);
        // Callbacks have no duration and are not sought here. They are only made ready to fire
        // again.
        if (tween.apply && tween.duration > 0) tween.Seek(std::max(time - entry->at, 0.0f));
        tween.atEnd = false;
        tween.loop = 0;
    }
}

// Callbacks often hold the handle of their own tween.
void TweenState::Release() {
    over = released = true;
    begin = nullptr;
    apply = nullptr;
    onComplete = nullptr;
    for (const Entry& entry : std::exchange(entries, {})) entry.tween->Release();
}

namespace {

std::vector<std::shared_ptr<TweenState>>& Running() {
    static auto& running = *new std::vector<std::shared_ptr<TweenState>>;
    return running;
}

std::shared_ptr<TweenState> Launch(Owner target) {
    return Running().emplace_back(std::make_shared<TweenState>(std::move(target)));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!state) return *this;
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->loopType = type;
    return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
    if (state) state->owners.push_back(std::move(owner));
    return *this;
}

Tween Tween::OnComplete(Handler<> handler) const {
    // A handler given to a dead tween would not run, and could keep the tween's state alive by
    // holding its handle.
    if (Active()) state->onComplete = std::move(handler);
    return *this;
}

void Tween::Kill() const {
    // Only a mark, since a tween may be killed from its own callback, which must not be freed
    // while it runs.
    if (state) state->over = true;
}

bool Tween::Active() const {
    return state && state->Alive();
}

Sequence Sequence::Append(const Tween& tween) const {
    if (!state) return *this;
    state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    // After appending A (1 s) and B (2 s), joining C (3 s) places C at 1 beside B. The sequence
    // then lasts 4 s, and the next Append starts at 4.
    return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (!Active() || !tween.state) return *this;
    // A time line has an end, so nothing on it can loop for ever.
    if (tween.state->loops == kForever) tween.state->loops = 1;
    // From now on the sequence drives this tween, and Step passes it over.
    tween.state->nested = true;
    state->entries.push_back({at, tween.state});
    // The length is read once, here, so a tween's loops must be set before it is inserted.
    state->duration = std::max(state->duration, at + static_cast<float>(tween.state->Length()));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!state) return *this;
    // A Join after an interval therefore starts together with the pause, not after it.
    state->lastAppendedAt = state->duration;
    state->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(Handler<> handler) const {
    // This leaves lastAppendedAt alone, so a later Join still starts with the last appended tween
    // or interval.
    return state ? InsertCallback(state->duration, std::move(handler)) : *this;
}

Sequence Sequence::InsertCallback(float at, Handler<> handler) const {
    return Active() ? Insert(at, Tweens::After(0, std::move(handler))) : *this;
}

namespace Tweens {

Sequence NewSequence(Owner owner) {
    const auto state = Launch(std::move(owner));
    // The default ease would bend the time line and shift the moments at which entries start.
    state->ease = Ease::Linear;
    return Sequence(state);
}

Tween Progress(Owner target, float seconds, std::function<void(float)> apply, Action begin) {
    const auto state = Launch(std::move(target));
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween After(float seconds, Handler<> handler) {
    // A tween that applies nothing and only completes. With 0 seconds it does so the first time it
    // is sought.
    return Progress(Owner::Forever(), seconds, nullptr).OnComplete(std::move(handler));
}

void SetCapacity(int tweens, int sequences) {
    Running().reserve(tweens + sequences);
}

int ActiveCount() {
    return static_cast<int>(
        std::ranges::count_if(Running(), [](const auto& tween) { return !tween->nested && tween->Alive(); }));
}

void Step(float seconds) {
    auto& running = Running();
    // Tweens that a callback launches wait for the next step. The reference below survives growth
    // of the list, which holds pointers.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.nested || !tween.Alive()) continue;
        try {
            tween.Seek(tween.elapsed += seconds);
        } catch (const std::exception& error) {
            tween.over = true;
            Console::Error(error.what());
        }
    }
    // By index: freeing what a callback has captured may start another tween.
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (!running[i]->nested && !running[i]->Alive()) running[i]->Release();
    }
    // Nested tweens leave the list here, and their sequence's entries keep them alive.
    std::erase_if(running, [](const auto& tween) { return tween->nested || tween->released; });
}

void Clear() {
    for (const auto& tween : std::exchange(Running(), {})) tween->Release();
}

}  // namespace Tweens
