/*
 * Runs downloads and API posts as routines and hands the outcome to callbacks. GetBinary() does
 * the fetching for the other downloads, which wrap the caller's callback in one that decodes the
 * body. The HttpPost() forms add the signature and the user's ID and go on to Post(), where
 * success and failure part. The map forms wrap the text forms and parse the reply on the way.
 */
#include "framework/services/HttpController.h"

#include "engine/core/Console.h"
#include "engine/data/Text.h"
#include "engine/platform/Device.h"
#include "engine/resources/Bundle.h"
#include "framework/core/TextFormat.h"
#include "framework/services/GlobalConfig.h"
#include "framework/services/UserModel.h"
#include "framework/services/utility/Ecryption.h"
#include "framework/services/utility/Serialization.h"

namespace Corvane {
namespace {

using Utility::Serialization::DeserializeToDictionary;

constexpr float kPostTimeoutSeconds = 5;

template <class Callback, class Result>
void Call(const Callback& callback, const Result& result) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback) callback(result);
}

// A body that does not decode counts as a failed request.
template <class Callback, class Result>
void CallIfDecoded(const Callback& callback, const Result& result) {
    if (result) {
        Call(callback, result);
    } else {
        Console::Info("The downloaded data could not be decoded");
    }
}

}  // namespace

IHttpController& HttpController::Instance() {
    static HttpController instance;
    return instance;
}

bool HttpController::CheckNetWork() {
    return Device::NetworkReachable();
}

std::string HttpController::GetSignature() {
    // Upper-casing first makes the letter case of the configured key irrelevant to the hash.
    return Utility::Ecryption::MD5(Text::Upper(GlobalConfig::SignatureKey()));
}

Routine HttpController::GetBinary(std::string url, TextCallback callback) {
    WebRequest request = WebRequest::Get(url);
    co_await request.Send();
    if (request.Succeeded()) {
        Call(callback, request.Body());
    } else {
        Console::Info(request.Error());
    }
}

Routine HttpController::GetText(std::string url, TextCallback callback) {
    return GetBinary(std::move(url), [callback](const std::string& body) { Call(callback, Text::DecodeUtf8(body)); });
}

Routine HttpController::GetTexture(std::string url, TextureCallback callback) {
    // The url is copied and not moved: the order in which arguments are evaluated is unspecified,
    // so the lambda could capture a string already moved from.
    return GetBinary(url,
                     [url, callback](const std::string& body) { CallIfDecoded(callback, Sprite::Decode(url, body)); });
}

Routine HttpController::GetAssetBundle(std::string url, BundleCallback callback) {
    return GetBinary(std::move(url),
                     [callback](const std::string& body) { CallIfDecoded(callback, Bundle::FromZip(body)); });
}

Routine HttpController::HttpPost(std::string requestPath, WebForm form, TextCallback success, TextCallback fail) {
    const std::string root = GlobalConfig::Release ? GlobalConfig::RemoteServerRoot() : GlobalConfig::LocalServerRoot();
    // For the request path "DataAnalyticsAPI" the URL ends in /Game/API/DataAnalyticsAPI.php.
    const std::string url = Format("{0}/{1}/Game/API/{2}.php", root, GlobalConfig::GameName, requestPath);
    Console::Info("url:" + url);
    form.AddField("signaturekey", GetSignature());
    form.AddField("uid", UserModel::Instance().uid);
    const Routine post = Post(url, std::move(form), std::move(success), std::move(fail));
    co_await post;
}

Routine HttpController::HttpPost(std::string requestPath, WebForm form, MapCallback success, TextCallback fail) {
    const TextCallback readData = [success, fail](const std::string& body) {
        const NestedMap reply = DeserializeToDictionary(body);
        if (reply.contains("data")) {
            Call(success, reply.at("data").As<NestedMap>());
        } else {
            // A reply without "data" counts as a failure here, and the callback receives the whole
            // body; when the request itself fails, it receives the error text from Post().
            Call(fail, body);
        }
    };
    return HttpPost(std::move(requestPath), std::move(form), readData, fail);
}

Routine HttpController::Post(std::string url, WebForm form, TextCallback success, TextCallback fail) {
    WebRequest request = WebRequest::Post(url, form);
    request.SetTimeout(kPostTimeoutSeconds);
    co_await request.Send();
    // Decoded before the branch because the body is logged in either case. The failure callback
    // gets the request's error and not this body.
    const std::string body = Text::DecodeUtf8(request.Body());
    if (request.Succeeded()) {
        Console::Info("request success:" + body);
        Call(success, body);
    } else {
        Console::Info("request fail:" + body);
        Call(fail, request.Error());
    }
}

Routine HttpController::Post(std::string url, WebForm form, MapCallback success, TextCallback fail) {
    const TextCallback readReply = [success](const std::string& body) {
        const NestedMap reply = DeserializeToDictionary(body);
        // The map lives only as long as this call, so the callback must copy what it wants to
        // keep.
        Call(success, &reply);
    };
    return Post(std::move(url), std::move(form), readReply, std::move(fail));
}

}  // namespace Corvane
