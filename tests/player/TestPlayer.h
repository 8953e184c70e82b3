#pragma once

#include "tests/player/Challenger.h"
#include "tests/player/Diary.h"
#include "tests/player/Hands.h"
#include "tests/player/Outfitter.h"
#include "tests/player/Shopper.h"
#include "tests/player/Trainer.h"

namespace player {

enum class Style {
    Keen,
    // Takes what pops up, lets new heroes join and tries the boss again, but spends nothing and never opens the bag.
    Collector
};

// Plays a running game as a person would: for some hours a day, looking after his party between spells of watching.
class TestPlayer {
public:
    TestPlayer(Diary& diary, Style style) : diary(diary), style(style) {}

    // Stops when that map has fallen or the time is up.
    void Play(int lastMap, int seconds);

private:
    void DoTheRounds();
    void LookAfterParty();

    Diary& diary;
    Style style;
    Hands hands{diary};
    Outfitter outfitter{hands};
    Trainer trainer{hands};
    Shopper shopper{hands, outfitter};
    Challenger challenger{hands, diary};
};

}  // namespace player
