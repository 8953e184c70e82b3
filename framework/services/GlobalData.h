#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/services/TextMap.h"

// Read-only global values from the configuration bundle, read at their first use. An empty key throws.
class GlobalData : public TypedTexts<GlobalData> {
public:
    static std::optional<std::string> Get(std::string_view key);
    // The typed reading, which the Get above would hide.
    using TypedTexts::Get;

    // A damaged text is logged and counts as empty.
    static void Load();
};
