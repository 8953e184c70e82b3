#pragma once

// Privacy settings of single advert networks. None of the networks in use asks for one.
struct TavikAdSettings {
    static void SetDataProcessingOptions() {}
    static void SetAdvertiserTrackingEnabled() {}
};
