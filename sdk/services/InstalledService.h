#pragma once

#include <memory>
#include <stdexcept>

// The one implementation of a platform service, chosen by the application before the first scene is loaded.
template <class Service>
class InstalledService {
public:
    virtual ~InstalledService() = default;

    static void Install(std::unique_ptr<Service> service) { installed = std::move(service); }
    static Service& Current() {
        if (!installed) throw std::logic_error("A service that the publisher SDK needs has not been installed");
        return *installed;
    }

private:
    static inline std::unique_ptr<Service> installed;
};
