#pragma once

#include <string>

enum class OperatingSystemType { Windows = 1, MAC = 2, iOS = 3, Android = 4 };

// What a port to a phone may report of its device. The desktop build has no implementation.
class IDeviceManager {
public:
    virtual ~IDeviceManager() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual OperatingSystemType OSType() const = 0;
    virtual std::string OSVersion() const = 0;
    virtual std::string DeviceID() const = 0;
    virtual std::string PhoneNumber() const = 0;
    virtual std::string PhoneModel() const = 0;
};

// The places for a port's queries. They deliberately collect nothing.
class DeviceManager {
    void TryGetOSType() {}
    void TryGetOSVersion() {}
    void TryGetDeviceID() {}
    void TryGetPhoneNumber() {}
    void TryGetPhoneModel() {}
};
