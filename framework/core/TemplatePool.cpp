/*
 * Makes nodes from a hidden template and takes them back for reuse. Init has to run before the
 * first Acquire, as it creates the template. Acquire and Release both start by dropping idle nodes
 * that were destroyed elsewhere, so neither counts nor hands out a dead one.
 */
#include "framework/core/TemplatePool.h"

#include <algorithm>

#include "engine/scene/Template.h"

namespace Corvane {
namespace {

Node::Keep Keeping(bool inWorldSpace) {
    return inWorldSpace ? Node::Keep::World : Node::Keep::Local;
}

}  // namespace

void TemplatePool::Init(const Ref<Node>& original, const Ref<Node>& parent, bool inWorldSpace, int maxSize) {
    SetParent(parent, inWorldSpace);
    // The copy must exist before the original is destroyed below.
    templateCopy = Template(original).Instantiate(GetNode());
    templateCopy->SetActive(false);
    maxCacheSize = maxSize;
    original->Destroy();
}

void TemplatePool::SetParent(const Ref<Node>& parent, bool inWorldSpace) {
    prefParent = parent;
    instantiateInWorldSpace = inWorldSpace;
}

Ref<Node> TemplatePool::Acquire(const Ref<Node>& parent, bool inWorldSpace) {
    ForgetDestroyed();
    Ref<Node> object;
    if (pool.empty()) {
        object = Template(templateCopy).Instantiate();
    } else {
        object = pool.back();
        pool.pop_back();
    }
    object->SetActive(true);
    object->SetParent(parent, Keeping(inWorldSpace));
    return object;
}

void TemplatePool::Release(const Ref<Node>& object) {
    ForgetDestroyed();
    // A node stored twice would be handed to two callers at once.
    if (!object || object->Doomed() || std::ranges::count(pool, object) > 0) return;
    // With a limit of 2 and two idle nodes, a third is destroyed; a limit of 0 keeps none.
    if (std::ssize(pool) >= maxCacheSize) return object->Destroy();
    object->SetActive(false);
    object->SetParent(GetNode(), Keeping(instantiateInWorldSpace));
    pool.push_back(object);
}

void TemplatePool::ForgetDestroyed() {
    std::erase_if(pool, [](const Ref<Node>& idle) { return !idle || idle->Doomed(); });
}

}  // namespace Corvane
