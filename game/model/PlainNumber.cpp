/*
 * Formats without trailing zeros: 2.50 reads "2.5".
 */
#include "game/model/PlainNumber.h"

#include <fmt/format.h>

std::string PlainNumber(float value) {
    return fmt::format("{:.7G}", value);
}
