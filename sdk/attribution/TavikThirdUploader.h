#pragma once

#include "sdk/TavikSDKConfig.h"

// A third party that is told the SDK's keys and the revenue of adverts.
class TavikThirdUploader {
public:
    virtual ~TavikThirdUploader() = default;

    virtual void Init(const PlatformInfo& info) = 0;
    virtual void IncRevenue(float revenue) = 0;
};
