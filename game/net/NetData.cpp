/*
 * Turns the device's identity into JSON text and back. ToJson replaces the secret key and the
 * token by text sealed with this device's key, and FromJson opens them again before it reads the
 * fields. A text that cannot be parsed or opened gives no identity at all, rather than half of
 * one.
 */
#include "game/net/NetData.h"

#include "engine/data/Crypto.h"
#include "engine/data/Json.h"
#include "engine/platform/Device.h"

BOOST_DESCRIBE_STRUCT(NetData, (), (cacheUserId, cacheSecretkey, cacheToken, cacheDeviceId, cacheVersion))

namespace {

constexpr const char* kCredentials[] = {"cacheSecretkey", "cacheToken"};

std::string Seal(int credential) {
    return Crypto::ToBase64(Crypto::Seal(std::to_string(credential), Device::Key()));
}

int Unseal(const std::string& text) {
    const auto plain = Crypto::Unseal(Crypto::FromBase64(text).value_or(""), Device::Key());
    const auto credential = Numbers::ParseInt(plain.value_or(""));
    if (!credential) throw Json::Error("a credential was not sealed on this device");
    return *credential;
}

}  // namespace

std::optional<NetData> NetData::FromJson(std::string_view text) {
    try {
        Json::Value value = Json::Parse(text);
        for (const char* name : kCredentials) {
            const auto member = value.find(name);
            // A credential stored as a plain number is not unsealed but read as it is.
            if (member != value.end() && member->is_string()) *member = Unseal(member->get<std::string>());
        }
        NetData data;
        Json::ReadInto(value, data);
        return data;
    } catch (const Json::Error&) {
        // Its message may quote a credential, so it is not logged.
        return std::nullopt;
    }
}

std::string NetData::ToJson() const {
    Json::Value value = Json::ToValue(*this, Json::Form::Typed);
    // The numbers are overwritten before the dump, so they do not reach the text in plain form.
    for (const char* name : kCredentials) value[name] = Seal(value[name].get<int>());
    return Json::Dump(value);
}
