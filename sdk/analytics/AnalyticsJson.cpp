#include "sdk/analytics/AnalyticsJson.h"

#include "engine/data/Json.h"

void FilterAndAdd(EventRecord& record, const std::string& key, const std::string& value) {
    if (!value.empty()) record[key] = value;
}

namespace AnalyticsJson {
namespace {

constexpr const char* kRecordsMember = "__logs__";
// The session id begins with the device id.
constexpr const char* kSecretMembers[] = {"deviceId",  "idfa",    "androidId", "attrid",
                                          "sessionId", "attr_id", "secretKey"};

std::string Write(const Json::Value& value) {
    return value.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/true, Json::Value::error_handler_t::replace);
}

void MaskMembers(Json::Value& object) {
    for (const char* member : kSecretMembers) {
        if (object.contains(member)) object[member] = "***";
    }
}

}  // namespace

std::string WriteParams(const EventParams& params) {
    Json::Value object = Json::Value::object();
    for (const auto& [key, value] : params) {
        if (value) object[key] = *value;
    }
    return Write(object);
}

std::string WriteBatch(const std::vector<EventRecord>& records) {
    Json::Value body;
    body[kRecordsMember] = Json::ToValue(records);
    return Write(body);
}

std::string MaskSecrets(const std::string& batch) {
    Json::Value body = Json::Parse(batch);
    for (Json::Value& record : body.at(kRecordsMember)) {
        Json::Value params = Json::Parse(record.at("value").get<std::string>());
        MaskMembers(params);
        MaskMembers(record);
        record["value"] = Write(params);
    }
    return Write(body);
}

}  // namespace AnalyticsJson
