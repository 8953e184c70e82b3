#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Spanish = 34,
    Unknown = 42
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Chinese, English, French, German, Japanese, Spanish, Unknown)

// What the game knows of the machine and the installation, and the desktop forms of a phone's services. Ids and the key
// are drawn at their first use and kept in the device folder.
namespace Device {

// 32 hexadecimal digits.
std::string UniqueId();
// 32 secret bytes, for sealing what must not be stored in the clear.
std::string Key();
// In the form of a UUID.
std::string AdvertisingId();
// 16 hexadecimal digits; a phone's "android_id".
std::string SystemId();

std::string PackageId();
std::string AppVersion();
// The kind of machine ("x86_64") and its system ("Linux").
std::string ModelName();
std::string PlatformName();
// From LC_ALL, LC_MESSAGES or LANG. The region is a code such as "US", or empty when the locale names none.
SystemLanguage Language();
std::string Region();
// Whether a network interface other than loopback is up. No address is contacted.
bool NetworkReachable();

// A desktop has neither a motor nor a store, so these requests are only logged.
void Vibrate(std::int64_t milliseconds);
void RequestReview();

}  // namespace Device
