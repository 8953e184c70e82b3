#pragma once

#include "engine/core/Signal.h"

class IConfigManager {
public:
    virtual ~IConfigManager() = default;
    virtual void LoadByStreamingAssets(const Action& procedure) = 0;
    virtual void LoadByAssetBundles(const Action& procedure) = 0;
};

// Loads the framework's own tables when it is first asked for.
class ConfigManager final : public IConfigManager {
public:
    static IConfigManager& Instance();

    void LoadByStreamingAssets(const Action& procedure) override { procedure(); }
    void LoadByAssetBundles(const Action& procedure) override { procedure(); }

private:
    ConfigManager() { Init(); }
    static void Init();
};

// The two loading procedures of the start-up.
namespace ConfigLoader {

// The language table, then the sound table. Both come from the bundle "config".
void LoadProc_StreamingAssets();
// The framework has no table to load at this point.
void LoadProc_AssetBundles();

}  // namespace ConfigLoader
