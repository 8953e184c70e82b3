#pragma once

#include <string>

// Endpoints and keys (docs/settings.md). The defaults in content/settings.json send nothing off the machine; the file
// settings.json in the data folder overrides single members.
struct AppSettings {
    std::string updatePageUrl;

    std::string localServerRoot;
    std::string remoteServerRoot;
    std::string signatureKey;
    std::string workerServerAddress;
    std::string packageArchive;

    std::string analyticsHost;
    std::string sdkConfigText;
    std::string sdkDemoConfigText;
    std::string sdkConfigKey;

    // Read at the first call, which throws ContentError for a malformed file. Tests may assign to the members.
    static AppSettings& Current();
};
