/*
 * Walks images along the children of posParent, one tween per step. Oninit gives each image a
 * scale and a marker index of 0, and StartMove launches them waitTime apart, so they follow the
 * same path one behind another. Each finished step starts the next through StartMoveItem.
 */
#include "game/widgets/decorations/ImageKuang.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ImageKuang, BaseComponent, moveImageParent, posParent, waitTime)

void ImageKuang::Oninit() {
    for (const Ref<Node>& image : moveImageParent->Children()) {
        // The length of moveIndexs serves as the image counter: the third image gets 0.8, and a
        // sixth makes at() throw.
        image->SetScale(scales.at(moveIndexs.size()));
        moveIndexs.push_back(0);
    }
    StartMove();
}

void ImageKuang::StartMove() {
    const std::vector<Ref<Node>> images = moveImageParent->Children();
    for (std::size_t i = 0; i < images.size(); ++i) {
        StartOnceTimer(
            [this, image = images[i], i] {
                image->SetLocalPosition(MarkerOf(i));
                StartMoveItem(image, i);
            },
            waitTime * static_cast<float>(i));
    }
}

void ImageKuang::StartMoveItem(const Ref<Node>& image, std::size_t index) {
    constexpr float kSecondsPerWorldUnit = 0.1f;
    // With 4 markers the index runs 1, 2, 3, 0. The child count is the divisor, so posParent needs
    // at least one child.
    moveIndexs.at(index) = (moveIndexs.at(index) + 1) % posParent->ChildCount();
    image->SetActive(true);
    // Time grows with distance, which keeps the speed even: 5 units take 0.5 seconds.
    const float distance = (posParent->Child(moveIndexs[index])->Position() - image->Position()).Length();
    Tweens::LocalMove(image, MarkerOf(index), distance * kSecondsPerWorldUnit)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, image, index] { StartMoveItem(image, index); });
}

// In the images' own space, so that they stay on the frame while its page slides or its dialog pops in.
Vec2 ImageKuang::MarkerOf(std::size_t index) const {
    return moveImageParent->CanvasToLocal(posParent->Child(moveIndexs.at(index))->CanvasPosition());
}
