/*
 * Builds the list of uploaders in Init and passes each later revenue report to them in the order
 * in which they were added.
 */
#include "sdk/attribution/TavikThirdUpload.h"

#include "sdk/attribution/TavikThirdAttribution.h"

TavikThirdUpload TavikThirdUpload::instance;

void TavikThirdUpload::Init(const PlatformInfo& info) {
    uploaders.push_back(std::make_unique<TavikThirdAttribution>());
    // The factory runs here, so a class registered after Init has no effect until Init is called
    // again.
    if (const auto helper = classes.find(kHelperClass); helper != classes.end()) uploaders.push_back(helper->second());
    Console::Info("TavikThirdUpload bridgeInit " + std::to_string(uploaders.size()) + " uploaders");
    for (const auto& uploader : uploaders) uploader->Init(info);
}

void TavikThirdUpload::IncRevenue(float revenue) {
    Console::Info("TavikThirdUpload IncRevenue");
    for (const auto& uploader : uploaders) uploader->IncRevenue(revenue);
}
