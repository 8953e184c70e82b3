#pragma once

#include "framework/core/BaseComponent.h"

// Turns the time that the player was away into a reward, and afterwards opens the day's sign-in panel if it is due.
class RoleOutLineReward : public BaseComponent {
public:
    void CheckOutLine();
    void CheckSign();

protected:
    void OnCreate() override;
    void OnStart() override;
};
