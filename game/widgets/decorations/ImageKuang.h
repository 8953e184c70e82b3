#pragma once

#include <array>
#include <vector>

#include "framework/core/BaseComponent.h"

// Up to five images, each smaller than the one before, that chase each other round a ring of markers for ever.
class ImageKuang : public BaseComponent {
public:
    void StartMove();
    // Sends the image on to its next marker.
    void StartMoveItem(const Ref<Node>& image, std::size_t index);

    Ref<Node> moveImageParent;
    Ref<Node> posParent;
    float waitTime = 0.1f;

private:
    static constexpr std::array scales{1.0f, 0.9f, 0.8f, 0.7f, 0.6f};

    void OnCreate() override { Oninit(); }
    void Oninit();
    Vec2 MarkerOf(std::size_t index) const;

    // By image: the marker that it heads for.
    std::vector<int> moveIndexs;
};
