#pragma once

#include <memory>

#include "framework/core/BaseComponent.h"

// The base of the record that a view shows.
class LogicViewData {
public:
    virtual ~LogicViewData() = default;
};

// The base of a view with a data record.
class LogicViewTemplate : public BaseComponent {
public:
    // A view on a node of its own, with an empty record.
    static Ref<LogicViewTemplate> Create();
    // Gives the view an empty record, unless it has one.
    static void BuildData(LogicViewTemplate& lv);

    // Null until it is built.
    const std::shared_ptr<LogicViewData>& data() const { return record; }

protected:
    std::shared_ptr<LogicViewData> record;
};
