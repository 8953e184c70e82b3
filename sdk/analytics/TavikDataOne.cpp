/*
 * Builds one flat record from the shared device fields and the event's own data. The time and the
 * index are read when the record is built, not when the event object is made.
 */
#include "sdk/analytics/TavikDataOne.h"

#include "sdk/TavikMain.h"
#include "sdk/analytics/TavikData.h"
#include "sdk/common/TavikCommon.h"

EventRecord TavikDataOne::getDict() const {
    EventRecord record = TavikMain::tavikLogInfo ? TavikMain::tavikLogInfo->toDict() : EventRecord{};
    FilterAndAdd(record, "value", AnalyticsJson::WriteParams(paramsMap));
    FilterAndAdd(record, "ev", eventName);
    FilterAndAdd(record, "clientTs", std::to_string(TavikCommon::NowTimestamp()));
    FilterAndAdd(record, "logIndex", std::to_string(TavikData::GetIndex()));
    return record;
}
