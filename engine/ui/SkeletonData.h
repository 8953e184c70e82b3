#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/motion/Ease.h"

// A value that changes over a clip.
template <class T>
struct Channel {
    struct Key {
        float time;
        T value;
        // The way to this key.
        Ease ease;
    };
    // By rising time.
    std::vector<Key> keys;
};

struct SkeletonBone {
    std::string name;
    // An earlier bone, or -1.
    int parent = -1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

// What one slot shows in one skin.
struct SkeletonPart {
    int bone = 0;
    Sprite picture;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Affine toBone;
    Color color;
    float alpha = 1;
    bool additive = false;
};

struct SkeletonSkin {
    std::string name;
    // One for each slot, in drawing order.
    std::vector<SkeletonPart> parts;
};

struct SkeletonClip {
    struct BoneChannels {
        Channel<Vec2> move;
        Channel<float> turn;
        Channel<Vec2> scale;
    };
    struct SlotChannels {
        Channel<float> fade;
        Channel<Sprite> swap;
    };

    std::string name;
    float length = 0;
    // One for each bone and for each slot.
    std::vector<BoneChannels> bones;
    std::vector<SlotChannels> slots;
};

// A skeleton file (docs/art.md), shared by all the figures that show it.
struct SkeletonData {
    std::vector<SkeletonBone> bones;
    // The slots without any skin.
    SkeletonSkin bare;
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonClip> clips;

    // Reads "Skeletons/<name>" on first use. Throws ContentError.
    static const SkeletonData& Named(const std::string& name);

    // Null when there is none.
    const SkeletonSkin* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;
};
