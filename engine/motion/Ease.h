#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutQuart, InOutSine, InBack, OutBack, OutBounce,
                        Step)

// Maps the share of the time that has passed to the share of the way.
float Eased(Ease ease, float t);
