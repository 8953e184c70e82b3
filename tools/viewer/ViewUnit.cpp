/*
 * Plays a clip on the skeleton and times it by adding up frame times, then returns to idling.
 */
#include "tools/viewer/ViewUnit.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

void ViewUnit::OnCreate() {
    m_skeleton = GetNode()->Get<Skeleton>();
}

void ViewUnit::SetAnimation(std::string_view name, bool loop) {
    auto entry = m_skeleton->SetAnimation(name, loop);
    // Without an entry the clip before it goes on being timed.
    if (!entry) return;
    m_currTime = 0;
    m_animation = true;
    m_entry = std::move(entry);
}

void ViewUnit::ChangeSkin(std::string_view name) {
    const std::vector<std::string> skins = m_skeleton->SkinNames();
    if (std::ranges::find(skins, name) != skins.end()) m_skeleton->SetSkin(name);
    m_skeleton->ClearAnimation();
}

void ViewUnit::OnFrame() {
    if (!m_animation) return;
    m_currTime += Clock::Delta();
    if (m_currTime < m_entry->duration) return;
    // Cleared first, so that a figure without an idle clip stops timing instead of asking for it
    // every frame.
    m_animation = false;
    SetAnimation(kIdle, true);
}
