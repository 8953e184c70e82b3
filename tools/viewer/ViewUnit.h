#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Skeleton.h"

// One figure in the viewer. It goes back to idling whenever a clip has run its length.
class ViewUnit : public Component {
public:
    static constexpr std::string_view kIdle = "idle";

    // The skeleton reports a clip that it lacks, and keeps the one that it has.
    void SetAnimation(std::string_view name, bool loop);
    // Heroes and monsters lack each other's skins; a figure without this one keeps its own.
    void ChangeSkin(std::string_view name);

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    float m_currTime = 0;
    // Whether m_entry is being timed.
    bool m_animation = false;
    std::shared_ptr<TrackEntry> m_entry;
    Ref<Skeleton> m_skeleton;
};
