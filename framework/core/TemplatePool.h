#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Corvane {

// Hands out copies of a node, and keeps returned ones hidden below its own node for reuse.
class TemplatePool : public Component {
public:
    // Keeps a hidden copy of `original`, and destroys the original.
    void Init(const Ref<Node>& original, const Ref<Node>& parent, bool inWorldSpace, int maxSize);
    // Where Acquire() puts its nodes, and whether nodes keep their place on screen when they change parents.
    void SetParent(const Ref<Node>& parent, bool inWorldSpace);

    Ref<Node> Acquire() { return Acquire(prefParent, instantiateInWorldSpace); }
    Ref<Node> Acquire(const Ref<Node>& parent, bool inWorldSpace);
    // Destroys one that there is no room for. One that is idle already stays as it is.
    void Release(const Ref<Node>& object);
    // Destroys the pool with its idle nodes. Those in use are not touched.
    void Clear() { GetNode()->Destroy(); }

private:
    void ForgetDestroyed();

    Ref<Node> templateCopy;
    Ref<Node> prefParent;
    bool instantiateInWorldSpace = false;
    int maxCacheSize = 0;
    std::vector<Ref<Node>> pool;
};

}  // namespace Corvane
