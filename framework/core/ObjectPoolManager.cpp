/*
 * Keeps pools by name, each a component on a node of its own below a shared host node.
 * InitPoolManager has to run before the first new pool is made, since CreatePool reads the host's
 * node.
 */
#include "framework/core/ObjectPoolManager.h"

namespace Corvane {

IObjectPoolManager& ObjectPoolManager::Instance() {
    static ObjectPoolManager manager;
    return manager;
}

void ObjectPoolManager::InitPoolManager() {
    poolHost = Node::Create("TemplatePoolHost")->Add<TemplatePoolHost>();
}

Ref<TemplatePool> ObjectPoolManager::CreatePool(const std::string& name, const Ref<Node>& original,
                                                const Ref<Node>& parent, bool inWorldSpace, int maxCacheSize) {
    if (const Ref<TemplatePool> existing = GetPool(name)) {
        existing->SetParent(parent, inWorldSpace);
        return existing;
    }
    const auto pool = Node::Create(name, poolHost->GetNode())->Add<TemplatePool>();
    pool->Init(original, parent, inWorldSpace, maxCacheSize);
    return dict[name] = pool;
}

Ref<TemplatePool> ObjectPoolManager::GetPool(const std::string& name) const {
    // Looks up with find, as indexing would insert an empty entry for an unknown name.
    const auto found = dict.find(name);
    return found == dict.end() ? nullptr : found->second;
}

void ObjectPoolManager::DestroyPool(const std::string& name) {
    if (const Ref<TemplatePool> pool = GetPool(name)) pool->Clear();
    dict.erase(name);
}

// Passes a copy of the name, because DestroyPool erases the entry that owns the key and would be
// left with a dangling reference.
void ObjectPoolManager::DestroyAllPool() {
    while (!dict.empty()) DestroyPool(std::string(dict.begin()->first));
}

}  // namespace Corvane
