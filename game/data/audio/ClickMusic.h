#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

// Plays a click sound when the button on its node is tapped, whatever else the tap does.
class ClickMusic : public Component {
public:
    enum class ClickType { ClickBtn, OpenPanel, ClosePanel };
    BOOST_DESCRIBE_NESTED_ENUM(ClickType, ClickBtn, OpenPanel, ClosePanel)

    void ClickBtn();

    ClickType clickType = ClickType::ClickBtn;

private:
    void OnStart() override;
};
