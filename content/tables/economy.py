"""The tables of prices, refunds, card draws and sign-in rewards."""

import tuning
from common import TIERS, Rarity, curve, tidy


def worth(tier, rarity):
    return curve(tuning.TIER_WORTH, tier) * tuning.RARITY_WORTH[rarity]


def refund_rows():
    # The game finds a row by its position, so a row for tier 0 comes first although no item has that tier.
    for tier in (0, *TIERS):
        refunds = {f"EquipRarity{rarity.value}": round(worth(max(tier, 1), rarity), 1) for rarity in Rarity}
        yield {"tier": tier, **refunds}


def shop_price_rows():
    for tier in TIERS:
        yield {"tier": tier} | {
            rarity.name: tidy(worth(tier, rarity) * tuning.SHOP_DIAMONDS_PER_WORTH, 2) for rarity in Rarity
        }


def recast_rows():
    # The price goes by the level needed to wear an item, which the last tiers share; the highest of them sets it.
    for level, tier in {level: tier for tier, level in tuning.TIER_USE_LEVEL.items()}.items():
        for rarity in Rarity:
            stones = tidy(worth(tier, rarity) * tuning.RECAST_STONES_PER_WORTH, 2)
            yield {"level": level, "equipRarity": rarity + 1, "intensify": stones}


def sign_in_rows(rewards):
    return ({"day": day, "type": kind, "value": count} for day, (kind, count) in enumerate(rewards, 1))


def tables():
    return {
        "RecycleEquipConfig": refund_rows(),
        "ShopBuyDiamond": shop_price_rows(),
        "IntensifyConfig": recast_rows(),
        "Shop_Diamond": (
            {"passLevel": first_map, "cost": cost, "quality": weights}
            for first_map, (cost, weights) in tuning.CARD_DRAWS.items()
        ),
        "ShopCardValue": (
            {"getCard": cards, "rewardType": kind, "rewardValue": count}
            for cards, (kind, count) in tuning.CARD_MILESTONES.items()
        ),
        "signReward1": sign_in_rows(tuning.FIRST_WEEK_REWARDS),
        "signReward2": sign_in_rows(tuning.LATER_WEEK_REWARDS),
    }
