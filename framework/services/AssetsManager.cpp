/*
 * Keeps open bundles in abDic and serves asset requests from there. The getters go through
 * LoadAssetBundle, which opens a bundle on first use, reads the manifest if that has not been done
 * yet, and loads the dependencies by calling itself. Downloaded bundles share the same map under
 * their URL, without dependencies being looked up.
 */
#include "framework/services/AssetsManager.h"

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"
#include "framework/core/GI.h"
#include "framework/core/IRoutineManager.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/TextFormat.h"
#include "framework/services/HttpController.h"

namespace Corvane {
namespace {

// The folder of all bundles, and the name of the one that holds the manifest.
constexpr const char* kAssetBundles = "AssetBundles";

// The exception has no message of its own; its cause names the file.
[[noreturn]] void ThrowNotLoaded(const std::string& path) {
    throw QuillonFrameworkException({}, std::make_exception_ptr(ContentError(path + ": cannot be loaded")));
}

}  // namespace

IAssetsManager& AssetsManager::Instance() {
    static AssetsManager instance;
    return instance;
}

std::string AssetsManager::GetAssetBundleFullPath(const std::string& name) {
    return Format("{0}/{1}/{2}", Resources::ContentFolder(), kAssetBundles, name);
}

std::shared_ptr<Bundle> AssetsManager::OpenBundle(const std::string& name) {
    auto bundle = Bundle::Open(name);
    if (!bundle) ThrowNotLoaded(GetAssetBundleFullPath(name));
    return bundle;
}

void AssetsManager::LoadManifest() {
    constexpr const char* kAssetName = "AssetBundleManifest";
    // Opened directly, so this bundle does not enter abDic, and the manifest outlives
    // RemoveAllAssetBundle. If reading fails, manifest stays empty and the next load tries again.
    manifest = BundleManifest::Load(*OpenBundle(kAssetBundles), kAssetName);
    if (!manifest) ThrowNotLoaded(GetAssetBundleFullPath(kAssetBundles) + "/" + kAssetName);
}

std::shared_ptr<Bundle> AssetsManager::LoadAssetBundle(const std::string& name) {
    if (abDic.contains(name)) return abDic.at(name);
    const auto bundle = OpenBundle(name);
    Console::Info("Load AssetBundle succeed : " + GetAssetBundleFullPath(name));
    // Entered before its dependencies, which may lead back to it.
    abDic.emplace(name, bundle);
    try {
        if (!manifest) LoadManifest();
        // If a needs b and b needs a, loading a enters a, then b; b finds a in the map and the
        // recursion ends.
        for (const std::string& dependency : manifest.value().AllDependencies(name)) LoadAssetBundle(dependency);
    } catch (...) {
        // Only this entry is taken back, so a later call opens the bundle anew; dependencies that
        // did load stay.
        abDic.erase(name);
        throw;
    }
    return bundle;
}

// A known URL calls back before this returns, otherwise the callback follows the download. An
// empty callback is allowed: the bundle is then only stored.
void AssetsManager::LoadServerAssetBundle(const std::string& url, BundleCallback callback) {
    if (abDic.contains(url)) {
        if (callback) callback(abDic.at(url));
        return;
    }
    const auto keep = [this, url, callback](const std::shared_ptr<Bundle>& bundle) {
        abDic.emplace(url, bundle);
        if (callback) callback(bundle);
    };
    GI::RoutineMgr().StartRoutine(HttpController::Instance().GetAssetBundle(url, keep));
}

// Unloads this bundle alone: its dependencies stay in the map until they are removed themselves.
void AssetsManager::RemoveAssetBundle(const std::string& name) {
    if (!abDic.contains(name)) {
        Console::Warning("Not find this AssetBundle : " + name);
        return;
    }
    abDic.at(name)->Unload();
    abDic.erase(name);
}

void AssetsManager::RemoveAllAssetBundle() {
    for (const auto& [name, bundle] : abDic) bundle->Unload();
    abDic.clear();
}

std::optional<std::string> AssetsManager::GetTextAsset(const std::string& bundleName, const std::string& path) {
    return LoadAssetBundle(bundleName)->LoadText(path);
}

std::shared_ptr<AudioClip> AssetsManager::GetAudioClip(const std::string& bundleName, const std::string& path) {
    return LoadAssetBundle(bundleName)->LoadAudio(path);
}

Bundle::Asset AssetsManager::GetItem(const std::string& bundleName, const std::string& path) {
    return LoadAssetBundle(bundleName)->Load(path);
}

}  // namespace Corvane
