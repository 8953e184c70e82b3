#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

// Plays a click sound when the button on its node is tapped, whatever else the tap does.
class ClickMusic : public Component {
public:
    // None is for a styled button whose action plays a sound of its own.
    enum class ClickType { ClickBtn, OpenPanel, ClosePanel, None };
    BOOST_DESCRIBE_NESTED_ENUM(ClickType, ClickBtn, OpenPanel, ClosePanel, None)

    void ClickBtn();

    ClickType clickType = ClickType::ClickBtn;

private:
    void OnStart() override;
};
