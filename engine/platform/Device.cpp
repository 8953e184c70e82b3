/*
 * Answers questions about the machine from the system and the environment, and keeps the random
 * identifiers of this installation. Each identifier is a small file of raw bytes in the device
 * folder, drawn when it is first asked for and turned into hexadecimal digits only on the way out,
 * so 16 bytes become 32 digits. The data folder must be open before one is asked for.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/platform/Application.h"

namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSystemIdBytes = 8;

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"zh", SystemLanguage::Chinese}, {"en", SystemLanguage::English},  {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},  {"ja", SystemLanguage::Japanese}, {"es", SystemLanguage::Spanish}};

// Each has a file of its own that is written once, so damage to the stored settings cannot cost the player's account.
std::string LastingRandomBytes(const char* fileName, std::size_t count) {
    const std::string path = Application::DeviceFolder() + "/" + fileName;
    if (const auto stored = Files::Read(path)) {
        // The length is the only test of a stored file. One of another length is set aside and new
        // bytes are drawn, so the value changes from then on.
        if (stored->size() == count) return *stored;
        Console::Warning("a device file is damaged, kept as " + Files::SetAside(path));
    }
    const std::string bytes = Crypto::RandomBytes(count);
    Files::CreateFolder(Application::DeviceFolder());
    Files::Write(path, bytes, Files::Access::OwnerOnly);
    return bytes;
}

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so the next one is tried. The view points into the
        // environment and holds only until that is changed.
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Device::UniqueId() {
    return Crypto::Hex(LastingRandomBytes("id", kIdBytes));
}

std::string Device::Key() {
    return LastingRandomBytes("key", kKeyBytes);
}

std::string Device::AdvertisingId() {
    std::string id = Crypto::Hex(LastingRandomBytes("advertising-id", kIdBytes));
    // The places go upwards and allow for the dashes already put in, which cuts the 32 digits into
    // groups of 8, 4, 4, 4 and 12.
    for (const int dash : {8, 13, 18, 23}) id.insert(id.begin() + dash, '-');
    return id;
}

std::string Device::SystemId() {
    return Crypto::Hex(LastingRandomBytes("system-id", kSystemIdBytes));
}

std::string Device::PackageId() {
    return "org.brasklet.game";
}

std::string Device::AppVersion() {
    return BRASKLET_VERSION;
}

std::string Device::ModelName() {
    return SystemNames().machine;
}

std::string Device::PlatformName() {
    return SystemNames().sysname;
}

std::string Device::Region() {
    // Cuts off the encoding and the modifier first: "de_DE.UTF-8" becomes "de_DE" and then "DE",
    // while "C.UTF-8" has no underscore left and gives an empty region.
    const std::string_view name = LocaleName().substr(0, LocaleName().find_first_of(".@"));
    const std::size_t separator = name.find('_');
    return separator == std::string_view::npos ? std::string() : std::string(name.substr(separator + 1));
}

SystemLanguage Device::Language() {
    const std::string_view name = LocaleName();
    // Only the part before the region is compared, so "fr_CA.UTF-8" is found as "fr". "C" is not
    // in the table and ends as Unknown.
    const std::string_view code = name.substr(0, name.find_first_of("_.@"));
    for (const auto& [known, language] : kLanguageCodes) {
        if (code == known) return language;
    }
    return SystemLanguage::Unknown;
}

bool Device::NetworkReachable() {
    ifaddrs* interfaces = nullptr;
    // A failed query counts as no network.
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        if ((at->ifa_flags & IFF_RUNNING) && !(at->ifa_flags & IFF_LOOPBACK)) reachable = true;
    }
    freeifaddrs(interfaces);
    return reachable;
}

void Device::Vibrate(std::int64_t milliseconds) {
    Console::Info("vibration requested: " + std::to_string(milliseconds) + " ms");
}

void Device::RequestReview() {
    Console::Info("review requested");
}
