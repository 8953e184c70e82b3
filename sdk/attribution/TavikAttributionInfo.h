#pragma once

#include <string>

// The attribution in force, as it is stored on the device.
struct TavikAttributionInfo {
    // The attribution service's device id.
    std::string adid;
    std::string network;
    std::string campaign;
    std::string adgroup;
    // Stored records spell it so.
    std::string createive;

    std::string ToJson() const;
    // Throws std::runtime_error for a text that is not such a record.
    static TavikAttributionInfo FromJson(const std::string& text);
};
