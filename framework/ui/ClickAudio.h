#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

// Marks the kind of sound that its node's button should make. The framework plays none itself.
class ClickAudio : public Component {
public:
    enum class ClickType { Click, Close };
    BOOST_DESCRIBE_NESTED_ENUM(ClickType, Click, Close)

    ClickType type = ClickType::Click;

protected:
    void OnCreate() override;
    virtual void OnClick() {}
};
