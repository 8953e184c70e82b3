#pragma once

#include <functional>

// The one way to a rewarded advert. It silences the game while the advert plays, and counts and announces each one that
// was watched to the end.
class MyUtility {
public:
    // The callback hears `true` once the reward is earned, and nothing otherwise. The advert may outlast its caller, so
    // the callback grants from values that it has captured, and reaches widgets only through a Ref.
    static void OpenRewardAD(std::function<void(bool)> callback);
};
