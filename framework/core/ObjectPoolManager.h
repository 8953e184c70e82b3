#pragma once

#include <map>
#include <string>

#include "framework/core/TemplatePool.h"

namespace Corvane {

// Named pools of nodes. They last until they are destroyed or the scene changes.
class IObjectPoolManager {
public:
    virtual void InitPoolManager() = 0;

    // Takes over `original`, see TemplatePool::Init. For a name that exists it only sets the pool's parent.
    virtual Ref<TemplatePool> CreatePool(const std::string& name, const Ref<Node>& original, const Ref<Node>& parent,
                                         bool inWorldSpace, int maxCacheSize) = 0;
    Ref<TemplatePool> CreatePool(const std::string& name, const Ref<Node>& original, int maxCacheSize) {
        return CreatePool(name, original, nullptr, false, maxCacheSize);
    }
    // Null when there is none.
    virtual Ref<TemplatePool> GetPool(const std::string& name) const = 0;
    virtual void DestroyPool(const std::string& name) = 0;
    virtual void DestroyAllPool() = 0;

protected:
    ~IObjectPoolManager() = default;
};

// On the node that holds the pools, which it keeps across scenes.
class TemplatePoolHost : public Component {
    void OnCreate() override { GetNode()->KeepAcrossScenes(); }
};

// Keeps the pools below the host's node.
class ObjectPoolManager final : public IObjectPoolManager {
public:
    static IObjectPoolManager& Instance();

    void InitPoolManager() override;
    Ref<TemplatePool> CreatePool(const std::string& name, const Ref<Node>& original, const Ref<Node>& parent,
                                 bool inWorldSpace, int maxCacheSize) override;
    Ref<TemplatePool> GetPool(const std::string& name) const override;
    void DestroyPool(const std::string& name) override;
    void DestroyAllPool() override;

private:
    std::map<std::string, Ref<TemplatePool>> dict;
    Ref<TemplatePoolHost> poolHost;
};

}  // namespace Corvane
