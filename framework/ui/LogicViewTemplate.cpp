/*
 * Makes views that carry a shared data record. Create builds the empty one at once; BuildData
 * leaves a record already set.
 */
#include "framework/ui/LogicViewTemplate.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LogicViewTemplate, BaseComponent)

Ref<LogicViewTemplate> LogicViewTemplate::Create() {
    const auto view = Node::Create("LogicViewTemplate")->Add<LogicViewTemplate>();
    BuildData(*view);
    return view;
}

void LogicViewTemplate::BuildData(LogicViewTemplate& lv) {
    if (!lv.record) lv.record = std::make_shared<LogicViewData>();
}
