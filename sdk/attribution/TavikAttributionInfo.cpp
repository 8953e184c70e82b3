/*
 * Turns an attribution into JSON text and back; the member list described here is what tells
 * generic code which fields the struct has.
 */
#include "sdk/attribution/TavikAttributionInfo.h"

#include "engine/data/Json.h"

BOOST_DESCRIBE_STRUCT(TavikAttributionInfo, (), (adid, network, campaign, adgroup, createive))

std::string TavikAttributionInfo::ToJson() const {
    return Json::ToText(*this);
}

TavikAttributionInfo TavikAttributionInfo::FromJson(const std::string& text) {
    TavikAttributionInfo info;
    Json::ReadInto(Json::Parse(text), info);
    return info;
}
