"""The Soldier: a bold lad in a helmet, with sword and shield."""
from kit import arms
from kit.figure import WHITE, ball, cel, dot, flat, line, put, scatter, shades, star, tufts
from kit.ornaments import SNOW, crown, crystal, crystals, flame, gem, horn, plume, skull, spike, sun, wing
from kit.palette import BLUE, BRASS, FOREST, ICE, LEATHER, ORANGE, RED, SLATE, STEEL, TEAL, WOOD, YELLOW
from kit.rig import Pose, attack, skill

from . import anatomy
from .anatomy import Outfit

HAIR = shades("#b5602e")
BRONZE = shades("#d98f45")
FRINGE = "M-54 -76L58 -80L62 -56L50 -64L42 -68L26 -56L22 -68L2 -62L-4 -68L-22 -54L-28 -34L-36 -42L-44 -20L-60 -22L-54 -34L-62 -42Z"
GRIN = flat("M10 -17Q22 -13 33 -18Q30 -7 21 -7Q13 -7 10 -17Z", WHITE, 2.6)
COLORS = (RED, BRASS)


def helmet(metal, trim, cheek_guard=False):
    dome = cel(
        "M-58 -58C-66 -132 66 -136 62 -72Q0 -88 -58 -58Z",
        metal,
        line("M20 -120Q32 -102 31 -78", metal.dark),
        line("M-38 -92Q-28 -106 -10 -110", WHITE, 5, 0.8),
    )
    guard = (
        cel("M-58 -66L-26 -72Q-22 -40 -20 -16Q-44 -14 -62 -30Z", metal, dot(-40, -40, 4, trim.base))
        if cheek_guard
        else ""
    )
    band = cel(
        "M-61 -68Q0 -96 64 -82L65 -69Q0 -82 -59 -54Z",
        trim,
        *(dot(x, y, 2.2, trim.dark) for x, y in ((-46, -67), (-22, -75), (4, -79), (52, -77)))
    )
    return guard + dome + band


def visor(metal):
    return cel(
        "M-44 -78Q0 -112 50 -112Q68 -98 72 -78Q10 -86 -44 -70Z",
        metal,
        line("M14 -99L17 -89M28 -102L31 -89M42 -102L46 -89", SLATE.dark, 3.6),
    ) + ball(-44, -72, 8, BRASS)


def crest(color):
    return cel(
        "M34 -112L46 -140C10 -162 -60 -150 -80 -84L-54 -78Q-30 -122 34 -112Z",
        color,
        line("M24 -116L28 -146M6 -118L2 -150M-14 -116L-24 -144M-32 -108L-48 -130M-46 -94L-68 -108", color.dark, 2.4),
    )


def relic(metal, jewel, level):
    blade = ("straight", "straight", "leaf", "broad", "jagged", "wavy")[level]
    return put(
        0,
        0,
        put(0, 44, arms.sword(blade, STEEL if level < 4 else metal, metal, jewel, "winged" if level > 1 else "bar")),
        turn=30,
        size=1.15,
    )


def _skin(outfit, metal, hat, weapon, shield, fur=False, shoulder=""):
    plate = cel(
        "M-24 -108L24 -108Q34 -88 25 -70Q6 -62 -24 -70Q-32 -88 -24 -108Z",
        metal,
        line("M9 -100Q14 -84 9 -66", metal.dark, 2.2),
    )
    parts = anatomy.limbs(outfit, metal, LEATHER, SLATE, pauldron=shoulder + anatomy.pauldron(metal, outfit.trim))
    return {
        **parts,
        "arm": parts["arm"] + put(-33, -58, shield, turn=6, size=0.92),
        "cape": anatomy.cape(outfit),
        "body": anatomy.torso(outfit) + plate + anatomy.belt() + anatomy.collar(SNOW if fur else outfit.accent, fur),
        "hat": anatomy.hair(FRINGE, HAIR) + anatomy.ear() + hat,
        "weapon": weapon + anatomy.fist(LEATHER),
        "trail": anatomy.swoosh(YELLOW),
    }


def common():
    plaster = put(-14, -18, flat("M-7 -3L7 -3L7 3L-7 3Z", "#fff6dd", 1.4), turn=-20)
    return {
        "head": anatomy.head(plaster),
        **anatomy.faces(BLUE, HAIR, GRIN, (3, 0), frown=4),
        "ring": anatomy.spell_ring(ORANGE),
    }


def skins():
    recruit = _skin(
        Outfit(BLUE, BRASS, RED),
        STEEL,
        put(-4, -114, plume(RED), size=0.9) + helmet(STEEL, BRASS) + put(30, -80, gem(RED)),
        arms.sword(),
        arms.shield("heater", BLUE, BRASS, flat(star(0, 0, 14), BRASS.light, 2.4)),
    )
    raider = _skin(
        Outfit(FOREST, LEATHER, WOOD, "tails", "torn"),
        LEATHER,
        put(50, -98, horn(), flip=True, size=0.9)
        + helmet(STEEL, LEATHER)
        + put(-44, -94, horn(), size=1.1)
        + cel(tufts(-44, -96, 9, 13, 7), SNOW),
        arms.axe(),
        arms.shield("round", WOOD, STEEL, line("M-10 -22L-10 22M10 -22L10 22", WOOD.dark, 2) + ball(0, 0, 9, STEEL)),
        fur=True,
    )
    legionary = _skin(
        Outfit(RED, BRASS, RED, cape="short"),
        BRONZE,
        crest(RED) + helmet(BRONZE, BRASS, True),
        arms.sword("leaf", jewel=TEAL),
        arms.shield("tower", RED, BRASS, put(0, 0, sun(), size=0.55)),
    )
    frost_guard = _skin(
        Outfit(TEAL, SNOW, BLUE),
        ICE,
        put(2, -114, crystals(ICE), size=0.75) + helmet(ICE, BLUE, True) + visor(STEEL),
        arms.hammer(ICE, SLATE, BLUE),
        arms.shield("spiked", BLUE, ICE, flat(star(0, 0, 17, 6, 0.35), WHITE, 2)),
        fur=True,
        shoulder=put(-40, -100, crystal(ICE), turn=-55, size=0.6),
    )
    dragon_knight = _skin(
        Outfit(RED, ORANGE, SLATE, "tails", "torn"),
        SLATE,
        put(0, -112, flame(), turn=-20)
        + put(48, -100, horn(RED), flip=True, turn=-20)
        + helmet(SLATE, RED, True)
        + put(-38, -98, horn(RED), turn=15, size=1.1)
        + put(30, -84, skull(BRASS), size=0.8),
        arms.sword("wavy", ORANGE, SLATE, YELLOW, "winged"),
        arms.shield("spiked", SLATE, RED, put(0, 16, flame(), size=0.6)),
        shoulder=scatter(spike(RED), (-42, -98, -65, 0.8)),
    )
    king = _skin(
        Outfit(SNOW, BRASS, BLUE),
        BRASS,
        put(56, -80, wing(), flip=True, turn=-22, size=0.8)
        + helmet(SNOW, BRASS, True)
        + put(6, -110, crown(BRASS, BLUE), turn=-3)
        + put(-44, -70, wing(), turn=8)
        + ball(-44, -68, 8, BRASS),
        arms.sword("broad", ICE, BRASS, BLUE, "winged"),
        arms.shield("heater", SNOW, BRASS, put(0, 10, crown(BRASS, BLUE), size=0.5)),
        fur=True,
    )
    return [recruit, raider, legionary, frost_guard, dragon_knight, king]


RAISED = {
    "figure": Pose(x=-12),
    "body": 12,
    "head": 4,
    "far_arm": Pose(58, 16, 10),
    "weapon": -52,
    "arm": 25,
    "cape": 10,
    "far_leg": 14,
}
STRUCK = {
    "figure": Pose(x=42),
    "body": -16,
    "head": 5,
    "far_arm": Pose(-8, 8),
    "weapon": -52,
    "arm": -35,
    "cape": -28,
    "leg": -30,
    "far_leg": 24,
}
RIG = anatomy.rig(
    -24,
    attack(RAISED, STRUCK, {**STRUCK, "far_arm": Pose(-16, 8), "weapon": -58}, trail=(0.43, 0.6)),
    skill(
        {"figure": Pose(wide=1.08, tall=0.88), "body": -8, "far_arm": -20, "arm": 30},
        {**RAISED, "figure": Pose(y=70), "leg": -30, "far_leg": 40, "cape": -20},
        {**STRUCK, "figure": Pose(x=26, wide=1.06, tall=0.93)},
        trail=(0.52, 0.72),
        ring=(0.58, 1),
    ),
)
