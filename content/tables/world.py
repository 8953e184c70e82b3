"""The maps and who lives in them."""

from typing import NamedTuple

SPELL, PHYSICAL = 0, 1


class Body(NamedTuple):
    damage_type: int
    attack_seconds: float
    toughness: float  # Multiplies an ordinary monster's hit points and divides its damage.
    skill: int  # Cast by bosses of this body.
    names: str  # Of the ordinary monster in skins e1 to e6.


BODIES = {
    "slime": Body(SPELL, 2.4, 1.0, 107, "Dew Slime, Bog Slime, Amber Slime, Slush Slime, Lava Slime, Ink Slime"),
    "mushroom": Body(SPELL, 2.6, 1.0, 108, "Buttoncap, Stinkcap, Dustcap, Frostcap, Cindercap, Gloomcap"),
    "goblin": Body(
        PHYSICAL, 2.0, 0.95, 117, "Goblin Scout, Mire Goblin, Dune Raider, Ice Goblin, Forge Goblin, Goblin Guard"
    ),
    "skeleton": Body(
        PHYSICAL, 2.2, 1.0, 103, "Rattlebones, Drowned Bones, Tomb Guard, Frozen Bones, Charred Bones, Dread Knight"
    ),
    "golem": Body(PHYSICAL, 3.0, 1.2, 105, "Moss Golem, Mud Golem, Sand Golem, Ice Golem, Magma Golem, Onyx Golem"),
    "treant": Body(PHYSICAL, 2.8, 1.15, 109, "Young Treant, Rotwood, Drywood, Snow Pine, Emberwood, Nightwood"),
    "imp": Body(SPELL, 2.0, 0.85, 115, "Thistle Imp, Marsh Imp, Dust Devil, Frost Imp, Fire Imp, Shadow Imp"),
    "wolf": Body(PHYSICAL, 1.8, 0.9, 104, "Timber Wolf, Fen Hound, Jackal, Snow Wolf, Ash Hound, Night Wolf"),
    "boar": Body(PHYSICAL, 2.4, 1.1, 105, "Wild Boar, Mud Hog, Bronze Tusker, Woolly Boar, Coal Hog, War Boar"),
    "spider": Body(
        PHYSICAL, 2.0, 0.9, 110, "Leaf Spider, Venom Spider, Sand Creeper, Glass Spider, Ember Spider, Dusk Widow"
    ),
    "bat": Body(PHYSICAL, 1.6, 0.8, 104, "Fruit Bat, Plague Bat, Tomb Bat, Icewing, Flarewing, Vampire Bat"),
    "ghost": Body(SPELL, 2.4, 0.9, 120, "Glade Spirit, Marsh Wisp, Mirage, Chill Spirit, Smoke Wraith, Royal Shade"),
    "dragon": Body(SPELL, 2.8, 1.15, 116, "Green Whelp, Fen Drake, Sun Drake, Frost Drake, Fire Drake, Shadow Drake"),
}


class Map(NamedTuple):
    """A monster is written as its body and skin; a boss has its name after a colon."""

    name: str
    description: str
    monsters: str
    small_bosses: str
    boss: str
    boss_skill: int


MAPS_PER_BACKGROUND = 4

MAPS = (
    # Meadow
    Map("Clover Fields", "Every long road starts with soft grass and a bad-tempered puddle.",
        "slime e1, mushroom e1, bat e1", "slime e1: Big Dollop, mushroom e1: Old Buttons",
        "slime e1: King Wobble", 112),
    Map("Millbrook Farm", "The turnips are gone, the fence is flat, and something is snoring in the barn.",
        "boar e1, slime e1, goblin e1", "bat e1: Barn Flapper, goblin e1: Turnip Thief",
        "boar e1: Old Grunter", 117),
    Map("Toadstool Ring", "Step inside the circle and the mushrooms step back at you.",
        "mushroom e1, imp e1, spider e1", "imp e1: Pip the Pest, slime e2: Sour Dollop",
        "mushroom e1: Mother Morel", 107),
    Map("Bandit Crossing", "The toll is everything you own. Haggling is done with swords.",
        "goblin e1, wolf e1, boar e1", "wolf e1: Toll Hound, boar e1: Gatecrasher",
        "goblin e1: Chief Snaggle", 106),
    # Deep forest
    Map("Whispering Wood", "The leaves pass word of your coming, and the pack is listening.",
        "wolf e1, mushroom e1, bat e1", "goblin e1: Trapper Nix, wolf e1: Torn Ear",
        "wolf e1: Greymane", 103),
    Map("Silken Hollow", "Silver threads hang from every bough. Try not to touch them.",
        "spider e1, bat e1, ghost e1", "bat e1: Tanglewing, spider e2: Eight-Eyes",
        "spider e1: Lady Lacework", 103),
    Map("Mossgrown Shrine", "Its builders left long ago, but nobody told the doorkeeper.",
        "skeleton e1, golem e1, imp e1", "ghost e1: The Last Monk, skeleton e1: Sir Lichen",
        "golem e1: Shrine Keeper", 106),
    Map("Elder Grove", "The oldest trees sleep lightly and wake up cross.",
        "treant e1, ghost e1, dragon e1", "treant e1: Knotbeard, dragon e1: Fernscale",
        "treant e1: Grandfather Oak", 119),
    # Swamp
    Map("Sinking Path", "Half road, half soup. Keep moving.",
        "slime e2, boar e2, bat e2", "boar e2: Wallower, bat e2: Feverwing",
        "slime e2: The Great Gloop", 112),
    Map("Witchlight Fen", "Pretty lanterns drift over the water. None of them leads home.",
        "ghost e2, imp e2, wolf e2", "imp e2: Wick the Liar, wolf e2: Fen Howler",
        "ghost e2: Lantern Hag", 108),
    Map("Rotcap Thicket", "Hold your breath, for the air here has roots.",
        "mushroom e2, treant e2, spider e2", "spider e2: Blightfang, treant e2: Weeping Willow",
        "mushroom e2: Baron Rotcap", 107),
    Map("Blackwater Deep", "The last island in the swamp has just opened one eye.",
        "goblin e2, skeleton e2, golem e2", "goblin e2: Leech Doctor, golem e2: Silt Hulk",
        "dragon e2: Miremaw", 107),
    # Desert ruins
    Map("Caravan Dunes", "Many wagons set out across the sand. The raiders are very well dressed.",
        "goblin e3, wolf e3, boar e3", "wolf e3: Dune Stalker, boar e3: Brasshide",
        "goblin e3: Sultan Skrag", 111),
    Map("Mirage Oasis", "The water is not real, but the teeth are.",
        "slime e3, ghost e3, mushroom e3", "ghost e3: False Friend, imp e3: Whirligig",
        "spider e3: Dune Empress", 111),
    Map("Fallen Colonnade", "A thousand pillars lie in the dust, and one of them is getting up.",
        "golem e3, imp e3, treant e3", "treant e3: Old Thirst, dragon e3: Sunscale",
        "golem e3: Bronze Colossus", 119),
    Map("Tomb of Kings", "His Majesty has not had a visitor in ages and means to keep you.",
        "skeleton e3, bat e3, spider e3", "bat e3: Crypt Shrieker, skeleton e3: The Vizier",
        "skeleton e3: The Sun King", 111),
    # Coast
    Map("Gullwing Shore", "Salt wind, white sand, and a shadow too large for a gull.",
        "slime e4, bat e1, spider e3", "slime e4: Jellyback, spider e3: Rockpool Pincher",
        "bat e1: Squallwing", 115),
    Map("Smugglers' Cove", "Whatever is in the barrels, its owners would rather you did not ask.",
        "goblin e2, imp e1, boar e3", "goblin e3: Bosun Grog, imp e2: Powder Monkey",
        "imp e3: Keg the Smuggler", 118),
    Map("Wreckers' Reef", "The ship went down with all hands. The hands came back up.",
        "skeleton e2, ghost e2, slime e2", "ghost e4: The Lookout, skeleton e1: First Mate Marrow",
        "skeleton e2: Captain Barnacle", 112),
    Map("Stormwatch Cliffs", "The lighthouse went dark when something nested on top of it.",
        "golem e1, bat e4, dragon e1", "golem e2: Old Breakwater, bat e4: Stormcaller",
        "dragon e1: Galecrest", 112),
    # Snow peaks
    Map("Frostpine Pass", "Fresh tracks circle your camp, and each night they are closer.",
        "wolf e4, treant e4, goblin e4", "goblin e4: Sledge Boss, treant e4: Hoarbeard",
        "wolf e4: Winterhowl", 113),
    Map("Avalanche Ridge", "That rumble is not always the snow.",
        "boar e4, mushroom e4, imp e4", "mushroom e4: Snowbonnet, imp e4: Jack Icicle",
        "boar e4: Thundertusk", 114),
    Map("Mirror Lake", "Look into the ice, and a stranger looks back.",
        "ghost e4, slime e4, skeleton e4", "slime e4: Old Iceberg, skeleton e4: Lost Climber",
        "ghost e4: The Pale Bride", 113),
    Map("Aurora Summit", "The lights in the sky are the breath of something asleep.",
        "golem e4, bat e4, dragon e4", "golem e4: Glacier Giant, wolf e4: Moonchaser",
        "dragon e4: Rimewing", 114),
    # Crystal cavern
    Map("Glimmer Mine", "The miners dug until the walls began to glow, and then they ran.",
        "goblin e4, bat e6, mushroom e6", "goblin e6: Foreman Grit, mushroom e6: Glowcap Elder",
        "bat e6: Count Echo", 106),
    Map("Prism Gallery", "One web, reflected a thousand times. Or so you hope.",
        "spider e4, slime e6, ghost e4", "slime e6: Quicksilver, ghost e6: Your Reflection",
        "spider e4: The Glass Widow", 103),
    Map("Amethyst Garden", "Nothing here has seen the sun, and it has all grown enormous.",
        "mushroom e6, treant e6, imp e4", "treant e6: Gemroot, spider e6: The Gardener",
        "mushroom e6: Queen Nightshade", 121),
    Map("Heart of the Geode", "The mountain has a heart, and the heart has fists.",
        "golem e4, golem e6, skeleton e4", "dragon e4: Shardscale, golem e6: Onyx Sentinel",
        "golem e4: Diamond Titan", 119),
    # Volcano
    Map("Ashfall Slopes", "It snows here too, but the flakes are warm.",
        "wolf e5, treant e5, mushroom e5", "treant e5: Old Charcoal, boar e5: Smokesnout",
        "wolf e5: Cinderfang", 116),
    Map("Brimstone Forge", "Day and night the hammers ring, arming someone's army.",
        "goblin e5, imp e5, skeleton e5", "goblin e5: Bellows Boss, skeleton e5: Sir Scorch",
        "imp e5: Forgemaster Zix", 118),
    Map("Molten Falls", "A fine view, best enjoyed briefly.",
        "slime e5, spider e5, bat e5", "slime e5: Boiling Dollop, spider e5: Flameweaver",
        "golem e5: Slagheart", 116),
    Map("Dragon's Caldera", "All the gold in the world, and one very light sleeper.",
        "dragon e5, ghost e5, golem e5", "ghost e5: The Last Burglar, bat e5: Hoard Watcher",
        "dragon e5: Pyrrhax the Red", 118),
    # Shadow citadel
    Map("Gloomgate", "The gate stands open. It has never needed to be shut.",
        "wolf e6, goblin e6, boar e6", "boar e6: Battering Ram, wolf e6: The Gate Hound",
        "golem e6: The Gatekeeper", 122),
    Map("Hall of Banners", "Each banner came from a hero. There is room for five more.",
        "skeleton e6, bat e6, imp e6", "imp e6: The Court Jester, goblin e6: Herald Snivel",
        "skeleton e6: Marshal Grimm", 117),
    Map("Midnight Court", "The dance has lasted three hundred years, and the queen wants new partners.",
        "ghost e6, spider e6, treant e6", "spider e6: Royal Seamstress, bat e6: Duke Nocturne",
        "ghost e6: The Hollow Queen", 122),
    Map("Eclipse Throne", "Here sits the one who swallowed the dawn. Go and get it back.",
        "dragon e6, skeleton e6, golem e6", "skeleton e6: The Black Champion, ghost e6: The Regent",
        "dragon e6: Umbrath Suneater", 122),
)
