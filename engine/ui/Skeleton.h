#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Graphic.h"

struct SkeletonClip;
struct SkeletonData;
struct SkeletonSkin;

// One playing of a clip.
struct TrackEntry {
    std::string clipName;
    float duration = 0;
    bool loop = false;
    float time = 0;
    // The clip reached its end: once, or at each turn of a loop. A handler may set the next clip.
    Signal<> onComplete;
    // The entry was replaced or cleared, whether it had completed or not. Told inside the call that does it.
    Signal<> onEnd;

    const SkeletonClip* clip = nullptr;
    bool completed = false;
};

// An animated figure (docs/art.md) whose origin is the node's pivot. It plays one clip at a time on the scaled clock,
// seen, off the screen or hidden; poses are computed only for drawing.
class Skeleton : public Graphic {
public:
    // The resource "Skeletons/<skeleton>".
    std::string skeleton;
    // Taken by Initialize; empty for the skeleton's first skin.
    std::string initialSkin;
    // Played by Initialize, if not empty.
    std::string startingClip;
    bool startingLoop = true;
    float timeScale = 1;

    // Starts afresh in the set-up pose with `initialSkin` and `startingClip`. It runs by itself before the first use.
    // A changed `skeleton` is taken up here.
    void Initialize();
    // An unknown skin is logged as an error and changes nothing.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const;

    // An unknown clip is logged as an error, changes nothing and gives null.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view clip, bool loop);
    // Ends the current entry and shows the set-up pose.
    void ClearAnimation();
    // Null when nothing is set. A finished clip stays current and holds its last pose.
    const std::shared_ptr<TrackEntry>& Current() const { return current; }

    bool HasClip(std::string_view clip) const;
    // 0 for an unknown clip.
    float ClipDuration(std::string_view clip) const;
    std::vector<std::string> ClipNames() const;
    std::vector<std::string> SkinNames() const;

    void Draw(DrawList& list, const DrawContext& context) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override { hiddenSteps.Kill(); }
    void OnHide() override { PlayOnHidden(); }

private:
    void OnFrame() override;
    void PlayOnHidden();
    void InitializeOnce();
    const SkeletonData& Data() const;
    void Replace(std::shared_ptr<TrackEntry> entry);

    // Both null until Initialize.
    const SkeletonData* data = nullptr;
    const SkeletonSkin* skin = nullptr;
    std::shared_ptr<TrackEntry> current;
    // Stands in for the frame steps, which a hidden component does not get.
    Tween hiddenSteps;
};
