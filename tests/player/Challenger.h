#pragma once

namespace player {

class Diary;
class Hands;

// The player picking fights: the boss that has stopped him, the daily boss ladder, and the bosses of passed maps.
class Challenger {
public:
    Challenger(Hands& hands, Diary& diary) : hands(hands), diary(diary) {}

    // Once the party is stronger than at its last try, or has farmed for a while.
    void RetryBoss();
    // A few rungs at a time. After a defeat he stays away until the next map.
    void ClimbLadder();
    void ChallengePassedMap();

private:
    // False when the ladder has nothing for him now.
    bool TakeRung();

    Hands& hands;
    Diary& diary;
    int lastTry = 0;
    int scoreAtLastTry = 0;
    int mapOfLadderDefeat = 0;
};

}  // namespace player
