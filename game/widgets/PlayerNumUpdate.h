#pragma once

#include <boost/describe/enum.hpp>

#include "framework/core/BaseComponent.h"

class ScrolNumberText;

BOOST_DEFINE_ENUM_CLASS(PlayerDataEnum, None, Coin, Intensify, Diamond, Tickets, Score)

// Makes its node's label a live counter of a balance or of the party's score, which rolls to each new value.
class PlayerNumUpdate : public BaseComponent {
public:
    int GetData() const;
    void UpdateText();

    PlayerDataEnum playerDataEnum = PlayerDataEnum::None;

private:
    void OnCreate() override;
    void AddEvent();

    Ref<ScrolNumberText> scrolNumberText;
    // The value shown, or being rolled to.
    int value = 0;
};
