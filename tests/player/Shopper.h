#pragma once

namespace player {

class Hands;
class Outfitter;

// The player taking what the day offers for nothing or for an advert, and spending his diamonds.
class Shopper {
public:
    Shopper(Hands& hands, Outfitter& outfitter) : hands(hands), outfitter(outfitter) {}

    void TakeFreeBonuses();
    void TakeQuickBattles();
    void WatchCurrencyAdverts();
    void ExtendBag();
    void VisitMarket();
    void DrawCards();

private:
    void Buy(int marketSlot);

    Hands& hands;
    Outfitter& outfitter;
};

}  // namespace player
