#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/attribution/TavikThirdUploader.h"

// Passes the SDK's keys and advert revenue on to every uploader.
class TavikThirdUpload {
public:
    using Factory = std::function<std::unique_ptr<TavikThirdUploader>()>;

    // A build adds an uploader of its own by registering its class under this name.
    static constexpr const char* kHelperClass = "TavikNameSpace.TavikThirdHelper";
    static TavikThirdUpload instance;

    void RegisterClass(const std::string& name, Factory factory) { classes[name] = std::move(factory); }
    // Each call adds its uploaders to those that are there.
    void Init(const PlatformInfo& info);
    void IncRevenue(float revenue);

private:
    std::map<std::string, Factory> classes;
    std::vector<std::unique_ptr<TavikThirdUploader>> uploaders;
};
