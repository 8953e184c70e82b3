#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Test.h"

// The SDK over its stand-ins, in an otherwise empty scene, with a real log service on loopback.
class SdkTest : public testing::Test {
protected:
    static constexpr const char* kAllFormats = R"({"appName": "Quest", "androidInfo": {"attributionAppkey": "token",
        "maxKey": "key", "rid": "r-1", "iid": "i-1", "bid": "b-1", "aid": "a-1"}})";
    static constexpr const char* kRewardedOnly = R"({"appName": "Quest", "androidInfo": {"rid": "r-1"}})";
    static constexpr const char* kNoAdverts = R"({"appName": "Quest", "androidInfo": {}})";

    void SetUp() override;

    static std::string Encrypted(const std::string& record);
    // Starts the SDK as the game does, and runs the few frames that the stand-ins need.
    void Start(const std::string& record);

    // Runs frames until the receiver has got that many requests in all.
    void AwaitRequests(std::size_t count);
    // Sends what is queued at once, and gives every record that the receiver has got so far.
    std::vector<Json::Value> Records();
    // The "value" texts of one event among them.
    std::vector<std::string> ValuesOf(const std::string& event);

    static int Queued(const std::string& event);
    // Runs frames until the event is queued again, and gives the scaled seconds that took.
    static double SecondsUntilQueued(const std::string& event);

    test::HttpServer receiver;
    // What the init callback was given, call by call.
    std::vector<std::string> results;
};
