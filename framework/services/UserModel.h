#pragma once

#include "framework/services/utility/NestedMap.h"

namespace Corvane {

// The user on whose behalf API requests are made.
class UserModel {
public:
    static UserModel& Instance();

    int uid = 0;

    // Takes the result's "uid", if it has one. Throws when that is no 32-bit number.
    void LogInSuccess(const NestedMap& result);
};

}  // namespace Corvane
