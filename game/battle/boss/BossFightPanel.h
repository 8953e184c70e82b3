#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "framework/core/BaseComponent.h"

class BossItem_12;
class FightCtrl;

// The boss page: the daily ladder of every map's big boss, shown one group at a time.
class BossFightPanel : public BaseComponent {
public:
    // Sets all groups up afresh and shows the one that the player has reached.
    void ShowIndex();
    void Oninit();
    int GetShowIndex() const;

    std::vector<Ref<BossItem_12>> bossItem_12s;
    Ref<FightCtrl> fightCtrl;
    int oneBosssCount = 12;

protected:
    void OnStart() override;

private:
    void CheckNewDay();

    // The day whose ladder is shown.
    DateTime shownDay;
};
