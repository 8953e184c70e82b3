#pragma once

#include "engine/scene/Node.h"
#include "game/data/equipment/EquipData.h"

class Image;
class Label;

// A gem socket on an equipment card. Strengthening the hero's part opens sockets.
class ShowEquipGem : public Component {
public:
    // The children of statuParent.
    enum Statu { kLocked, kOpen, kFilled };

    void SetData(int socket, RoleType hero, const EquipData& equip);
    void ShowStatu(int child);

    Ref<Node> statuParent;
    Ref<Image> gemImage;
    Ref<Label> gemText;
};
