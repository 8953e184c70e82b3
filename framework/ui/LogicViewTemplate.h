#pragma once

#include <memory>

#include "framework/core/BaseComponent.h"

// The base of the record that a view shows.
class LogicViewData {
public:
    virtual ~LogicViewData() = default;
};

class ILogicViewTemplate {
public:
    // Null until it is built.
    virtual const std::shared_ptr<LogicViewData>& data() const = 0;

protected:
    ~ILogicViewTemplate() = default;
};

// The base of a view with a data record.
class LogicViewTemplate : public BaseComponent, public ILogicViewTemplate {
public:
    // A view on a node of its own, with an empty record.
    static Ref<LogicViewTemplate> Create();
    // Gives the view an empty record, unless it has one.
    static void BuildData(LogicViewTemplate& lv);

    const std::shared_ptr<LogicViewData>& data() const final { return record; }

protected:
    std::shared_ptr<LogicViewData> record;
};
