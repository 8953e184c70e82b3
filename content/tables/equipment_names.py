"""What the equipment is called.

A name ends in the kind of thing it is, which chooses the shape of its icon. An item's place in these lists gives its
key, and keys are stored in saves: rename freely, but never move or remove an entry.
"""

from common import Effect, Hero

# By tier, in slot order: head, chest, hands, neck, ring, feet, weapon, off-hand.
PHYSICAL = {
    1: "Dented Helm, Padded Vest, Work Gloves, Acorn Amulet, "
       "Copper Ring, Muddy Boots, Militia Sword, Plank Shield",
    2: "Scout's Helm, Boarhide Vest, Hide Gloves, Fang Amulet, "
       "Antler Ring, Trail Boots, Woodsman's Sword, Oaken Shield",
    3: "Iron Helm, Ringmail Armor, Iron Gauntlets, Newt Amulet, "
       "Bog Iron Ring, Wading Boots, Marsh Mace, Turtle Shield",
    4: "Bronze Helm, Scarab Armor, Bronze Gauntlets, Scorpion Amulet, "
       "Sandstone Ring, Nomad Boots, Dune Sword, Sun Shield",
    5: "Corsair Helm, Sharkskin Vest, Rigger's Gloves, Anchor Amulet, "
       "Doubloon Ring, Deck Boots, Corsair Sword, Shell Shield",
    6: "Steel Helm, Steel Armor, Steel Gauntlets, Kraken Amulet, "
       "Storm Ring, Breaker Boots, Squall Dagger, Bulwark Shield",
    7: "Glacier Helm, Mammoth Armor, Rime Gauntlets, Tusk Amulet, "
       "Hailstone Ring, Summit Boots, Icicle Sword, Glacier Shield",
    8: "Geode Helm, Quartz Armor, Geode Gauntlets, Delver's Amulet, "
       "Onyx Ring, Delver's Boots, Geode Mace, Mirror Shield",
    9: "Runic Helm, Runic Armor, Runic Gauntlets, Deepgold Amulet, "
       "Titan Ring, Runic Boots, Runic Sword, Titan Shield",
    10: "Drake Helm, Dragonscale Armor, Magma Gauntlets, Drakeheart Amulet, "
        "Obsidian Ring, Cinder Boots, Inferno Sword, Drake Shield",
    11: "Daybreak Helm, Daybreak Armor, Dawn Gauntlets, Sovereign Amulet, "
        "Sovereign Ring, Daybreak Boots, Daybreak Sword, Sovereign Shield",
}
SPELL = {
    1: "Linen Hood, Novice Robe, Wool Gloves, Clover Pendant, "
       "Tin Band, Straw Shoes, Hazel Staff, Dog-eared Tome",
    2: "Mossy Hood, Fernweave Robe, Herbalist Gloves, Firefly Pendant, "
       "Ivy Band, Bark Shoes, Elderwood Staff, Herb Tome",
    3: "Witch's Hat, Reedwoven Robe, Eelskin Gloves, Wisp Pendant, "
       "Toadstone Band, Lilypad Shoes, Willow Staff, Brewer's Tome",
    4: "Mirage Hood, Oasis Robe, Scribe's Gloves, Ankh Pendant, "
       "Lapis Band, Silk Shoes, Cobra Staff, Papyrus Tome",
    5: "Seafoam Hat, Tidecaller Robe, Kelp Gloves, Pearl Pendant, "
       "Coral Band, Driftwood Shoes, Coral Staff, Pearl Orb",
    6: "Tempest Hat, Tempest Robe, Spark Gloves, Siren Pendant, "
       "Thunder Band, Cloud Shoes, Tempest Staff, Almanac Tome",
    7: "Ermine Hood, Aurora Robe, Snowdrift Gloves, Snowflake Pendant, "
       "Aurora Band, Ermine Shoes, Aurora Staff, Frost Orb",
    8: "Prism Hat, Prism Robe, Glimmer Gloves, Amethyst Pendant, "
       "Opal Band, Glass Shoes, Prism Staff, Echo Orb",
    9: "Astral Hood, Astral Robe, Astral Gloves, Comet Pendant, "
       "Moonstone Band, Astral Shoes, Comet Staff, Star Tome",
    10: "Ember Crown, Phoenix Robe, Ember Gloves, Phoenix Pendant, "
        "Wildfire Band, Firewalk Shoes, Phoenix Staff, Magma Orb",
    11: "Eclipse Crown, Eclipse Robe, Twilight Gloves, Eternity Pendant, "
        "Eclipse Band, Twilight Shoes, Eclipse Staff, Eternity Tome",
}
BOWS = {
    1: "Sapling Bow",
    2: "Yew Bow",
    3: "Heron Bow",
    4: "Falcon Bow",
    5: "Whalebone Bow",
    6: "Gale Bow",
    7: "Northwind Bow",
    8: "Crystal Bow",
    9: "Starfall Bow",
    10: "Wyvern Bow",
    11: "Sunray Bow",
}

# Found only as mythic. By tier: physical ring, physical off-hand, spell ring, spell off-hand.
RELICS = {
    8: "Mountain King Ring, Unbroken Shield, Dreamer's Band, Oracle's Orb",
    11: "Worldserpent Ring, Last Light Shield, Timekeeper's Band, First Word Tome",
}

# The necklace and ring of a tier form a pair: (name of the physical pair, name of the spell pair, what a pair adds).
JEWELLERY_SUITS = {
    2: ("Wild Hunt", "Forest Lights", Effect.Hp),
    4: ("Desert Sting", "Tomb Secrets", Effect.CriticalStrike),
    7: ("Frozen Trail", "Polar Night", Effect.Haste),
    10: ("Dragon's Hoard", "Rising Flame", Effect.CriticalStrike),
}

# A hero's suit has four pieces (head, chest, hands, feet), each called "<suit> <kind>".
SUIT_KINDS = {
    Hero.Soldier: "Helm, Armor, Gauntlets, Boots",
    Hero.Priest: "Crown, Robe, Gloves, Shoes",
    Hero.Archer: "Hood, Vest, Gloves, Boots",
    Hero.Mage: "Hat, Robe, Gloves, Shoes",
    Hero.Assassin: "Hood, Vest, Gloves, Boots",
}
# By tier, in hero order.
HERO_SUITS = {
    6: "Warden, Pilgrim, Ranger, Scholar, Prowler",
    9: "Lion, Saint, Hawkeye, Sorcerer, Viper",
    11: "Colossus, Seraph, Griffin, Archmage, Phantom",
}

# In the order of the gem types: critical strike, hit, spell attack, haste, physical attack, hit points.
GEM_STONES = ("Topaz", "Sapphire", "Amethyst", "Emerald", "Diamond", "Ruby")
GEM_CUTS = ("Rough", "Cut", "Royal")
