#include "sdk/TavikSDKConfig.h"

#include "engine/core/Console.h"
#include "engine/data/Json.h"
#include "engine/platform/AppSettings.h"
#include "sdk/common/TavikCommon.h"

BOOST_DESCRIBE_STRUCT(PlatformInfo, (), (attributionAppkey, maxKey, rid, iid, bid, aid, attributionGameStart))
BOOST_DESCRIBE_STRUCT(TavikInput, (), (appName, androidInfo, iosInfo))

namespace {

std::optional<TavikInput> ReadInput(const std::string& data) {
    const auto text = TavikCommon::AesDecryptorBase64(data, AppSettings::Current().sdkConfigKey);
    if (!text) return std::nullopt;
    try {
        return Json::FromText<TavikInput>(*text);
    } catch (const Json::Error&) {
        // The parser's message may quote the decrypted text, so it stays out of the log.
        return std::nullopt;
    }
}

}  // namespace

std::optional<TavikSDKConfig> TavikSDKConfig::parse(const std::string& data, bool usingServer, BannerPosition pos,
                                                    bool debug) {
    secretKey = data;
    std::optional<TavikInput> input = ReadInput(data);
    if (!input || !input->androidInfo) {
        Console::Error(std::string("The SDK stays off: its configuration ") +
                       (input ? "has no androidInfo" : "cannot be read"));
        return std::nullopt;
    }
    Console::Info(input->appName);
    return TavikSDKConfig{*std::move(input), usingServer, pos, debug};
}
