#pragma once

#include "engine/scene/Node.h"

// Holds the viewer's units. It does not arrange them: each stands where its template does.
class FFGrid : public Component {
public:
    // The child stays where it is on the screen.
    void AddChild(const Ref<Node>& child) const;

    // Set once the units are in place.
    bool m_refresh = false;
    // A record of how the scene lays the units out.
    float m_width = 0;
    float m_height = 0;
    int m_numRow = 0;

protected:
    void OnCreate() override;

private:
    Ref<Node> m_myTrnsform;
};
