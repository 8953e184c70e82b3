#pragma once

#include "engine/core/Console.h"
#include "sdk/attribution/TavikThirdUploader.h"

// The attribution service's uploader. That service takes no revenue.
class TavikThirdAttribution : public TavikThirdUploader {
public:
    PlatformInfo pinfo;

    void Init(const PlatformInfo& info) override {
        pinfo = info;
        Console::Info("TavikThirdAdjust Init");
    }
    void IncRevenue(float /*revenue*/) override {}
};
