#pragma once

#include <boost/core/demangle.hpp>
#include <string>
#include <typeinfo>

namespace Corvane {

// The name of a class without its namespaces.
inline std::string ClassNameOf(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace Corvane
