/*
 * Keeps the user's id and takes it from a login result, whether it arrives as an integer, a real
 * or a text.
 */
#include "framework/services/UserModel.h"

#include <cmath>

#include "engine/data/Numbers.h"

namespace Corvane {
namespace {

// Everything becomes text first, so that one parser checks the range for all three forms. A real
// 42.0 becomes "42", without the decimals that std::to_string would add.
std::string WholeNumberText(const NestedValue& value) {
    if (const auto* whole = value.As<std::int64_t>()) return std::to_string(*whole);
    if (const auto* real = value.As<double>()) return std::to_string(std::llrint(*real));
    if (const auto* text = value.As<std::string>()) return *text;
    throw std::invalid_argument("The user id is not a number");
}

}  // namespace

UserModel& UserModel::Instance() {
    static UserModel instance;
    return instance;
}

void UserModel::LogInSuccess(const NestedMap& result) {
    if (result.contains("uid")) uid = Numbers::Parse<int>(WholeNumberText(result.at("uid")));
}

}  // namespace Corvane
