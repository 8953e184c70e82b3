#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "sdk/TavikSDKConfig.h"
#include "sdk/analytics/TavikLogInfo.h"
#include "sdk/attribution/TavikAttributionInfo.h"

// The publisher SDK's entry object. It runs the start-up chain (attribution, adverts, analytics) and drives the
// analytics queue. The first scene includes the template "Prefabs/Sdk/TavikMain", which then outlives every scene.
class TavikMain : public Component {
public:
    using InitCallback = std::function<void(const std::string&)>;

    static constexpr std::string_view SDK_VERSION = "tavik-newpay-v5";
    static inline Ref<TavikMain> instance;
    // Both are absent until the SDK has been started.
    static inline std::optional<TavikLogInfo> tavikLogInfo;
    static inline std::optional<TavikSDKConfig> tavikSDKConfig;

    // Told whenever an attribution becomes known.
    std::function<void(const TavikAttributionInfo&)> attributionInfoCallback;

    // Returns at once; the callback gets "ok" when the adverts are set up, which may be never. Without a configuration
    // the SDK stays off.
    void Init(std::optional<TavikSDKConfig> config, InitCallback callback);
    // Takes up the attribution that TavikAttributionManager holds.
    void AttributionInfoFinish();

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void NextMediation(int status);
    void SDKInitFinish(const std::string& result);

    InitCallback initCallback;
};
