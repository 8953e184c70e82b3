#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small texts that outlive a run, kept in the device folder where only the user can read them. Every change is written
// at once. A damaged file is logged and set aside.
namespace StoredSettings {

bool Has(std::string_view key);
std::optional<std::string> Get(std::string_view key);
void Set(const std::string& key, std::string value);

}  // namespace StoredSettings
