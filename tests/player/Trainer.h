#pragma once

namespace player {

class Hands;

// The player improving his heroes. Skills have the first call on his coins, and the anvil gets what is left.
class Trainer {
public:
    explicit Trainer(Hands& hands) : hands(hands) {}

    void UnlockHeroes();
    void RaiseSkills();
    void Strengthen();
    void RaiseCloaks();

    // What the party's skill levels have cost in all.
    static int ShardsSpent();

private:
    Hands& hands;
};

}  // namespace player
