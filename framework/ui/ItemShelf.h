#pragma once

#include <vector>

#include "engine/scene/Template.h"

// The nodes of a container: copies of its child "Template", which wait hidden below its child "HideRootObj" once they
// are released. The one released last is reused first.
class ItemShelf {
public:
    // Hides the template, and makes "HideRootObj" if there is none.
    void Init(const Ref<Node>& containerNode);

    // An active last child of the container. A new one is a copy of `pref`, or without it of the template.
    Ref<Node> Acquire(const Template& pref);
    // Does nothing for a node that is gone or is released already.
    void JustReleaseItem(const Ref<Node>& item);

    const Ref<Node>& baseTemp() const { return tran_template; }

private:
    Ref<Node> container;
    Ref<Node> tran_template;
    Ref<Node> tran_hideRoot;
    std::vector<Ref<Node>> objPool;
};
