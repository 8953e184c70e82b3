#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/OrderedMap.h"
#include "engine/resources/Bundle.h"

namespace Corvane {

// Loads each bundle once, with those that it depends on, and hands out its assets. A bundle that cannot be loaded
// throws; a missing asset is nothing.
class IAssetsManager {
public:
    using BundleCallback = std::function<void(std::shared_ptr<Bundle>)>;

    virtual ~IAssetsManager() = default;

    virtual std::shared_ptr<Bundle> GetAssetBundle(const std::string& name) = 0;
    virtual std::shared_ptr<Bundle> LoadAssetBundle(const std::string& name) = 0;
    // After a failed download the callback is never called.
    virtual void LoadServerAssetBundle(const std::string& url, BundleCallback callback) = 0;
    virtual void RemoveAssetBundle(const std::string& name) = 0;
    virtual void RemoveAllAssetBundle() = 0;
    // The bytes of the text.
    virtual std::optional<std::string> GetTextAsset(const std::string& bundleName, const std::string& path) = 0;
    virtual std::shared_ptr<AudioClip> GetAudioClip(const std::string& bundleName, const std::string& path) = 0;
    virtual Bundle::Asset GetItem(const std::string& bundleName, const std::string& path) = 0;
};

class AssetsManager final : public IAssetsManager {
public:
    static IAssetsManager& Instance();

    std::shared_ptr<Bundle> GetAssetBundle(const std::string& name) override { return LoadAssetBundle(name); }
    std::shared_ptr<Bundle> LoadAssetBundle(const std::string& name) override;
    void LoadServerAssetBundle(const std::string& url, BundleCallback callback) override;
    void RemoveAssetBundle(const std::string& name) override;
    void RemoveAllAssetBundle() override;
    std::optional<std::string> GetTextAsset(const std::string& bundleName, const std::string& path) override;
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& bundleName, const std::string& path) override;
    Bundle::Asset GetItem(const std::string& bundleName, const std::string& path) override;

private:
    static std::string GetAssetBundleFullPath(const std::string& name);
    static std::shared_ptr<Bundle> OpenBundle(const std::string& name);
    void LoadManifest();

    // By name, or for a downloaded bundle by URL.
    OrderedMap<std::string, std::shared_ptr<Bundle>> abDic;
    std::optional<BundleManifest> manifest;
};

}  // namespace Corvane
