"""The Archer: a red-haired elf with a ponytail, a quiver and a tall bow."""
from kit.figure import WHITE, cel, dot, flat, line, put, scatter, shades, tube, tufts
from kit.ornaments import SNOW, antler, crystal, feather, flame, gem, leaf, spike, wing
from kit.palette import (BLUE, BONE, BRASS, FOREST, GREEN, ICE, INK, LEATHER, ORANGE, PARCHMENT, PINK, PURPLE, RED,
                         SKIN, SLATE, STEEL, TEAL, WOOD, YELLOW)
from kit.rig import Layer, Pose, attack, skill
from kit.svg import fill, group

from . import anatomy
from .anatomy import Outfit

HAIR = shades("#f0702f")
FRINGE = "M-55 -50C-62 -122 66 -126 61 -52Q54 -60 50 -72Q44 -62 30 -58Q34 -68 30 -76Q14 -60 -6 -60Q0 -66 0 -74Q-10 -60 -22 -56Q-22 -34 -28 -16Q-36 -30 -38 -44Z"
PONYTAIL = "M-40 -92C-76 -112 -92 -70 -82 -38Q-76 -16 -88 2Q-72 2 -66 -8Q-64 4 -68 14C-40 0 -44 -40 -36 -60Z"
LIMBS = {
    "long": "M0 0Q2 -44 -22 -68",
    "recurve": "M0 0C12 -34 -26 -46 -22 -66Q-20 -76 -10 -78",
    "angular": "M0 0L8 -30L-22 -68",
}
COLORS = (FOREST, BRASS)


def bow(form, wood, ornament=""):
    half = ornament + tube(LIMBS[form], wood, 8) + tube("M0 0L0 -11", LEATHER, 10)
    return group(half, transform="scale(1 -1)") + half


def arrow():
    return (
        tube("M0 0L88 0", WOOD, 2.5)
        + flat("M84 -7L102 0L84 7Z", STEEL.light)
        + flat("M-2 -7L12 -7L19 0L12 7L-2 7L3 0Z", RED.base, 2.2)
    )


def cap(cloth, quill):
    return (
        put(-22, -92, feather(quill), turn=-38)
        + cel("M-52 -76Q-46 -124 -10 -132Q34 -122 52 -88Z", cloth)
        + cel("M-62 -66L-54 -98Q-4 -82 76 -88Q50 -72 -62 -66Z", cloth, line("M-54 -74Q0 -76 50 -82", cloth.light, 2))
    )


def hood(cloth, trim):
    return cel(
        "M63 -60C74 -136 -50 -142 -62 -76Q-68 -40 -56 -8L-42 -14Q-50 -50 -36 -72Q14 -108 63 -60Z",
        cloth,
        line("M-42 -14Q-50 -50 -36 -72Q14 -108 63 -60", trim.base, 13),
    )


def band(color):
    return tube("M-54 -68Q2 -96 59 -78", color, 8)


def relic(metal, jewel, level):
    ornament = ("", put(2, -24, leaf(), turn=50, size=0.5), put(2, -24, spike(metal), turn=70, size=0.7))[min(level, 2)]
    ornament += put(-2, -34, wing(metal), flip=True, size=0.5) if level > 2 else ""
    ornament += put(-14, -54, flame(jewel), turn=35, size=0.5) if level > 3 else ""
    strung = line("M-22 -66L-22 66", PARCHMENT.light, 2) + bow(
        "recurve" if level > 1 else "long", metal if level else WOOD, ornament
    )
    return put(0, 0, strung, put(-44, 0, arrow()), put(0, 0, gem(jewel, 0.7 + level * 0.12)), turn=-35)


def _skin(outfit, hat, weapon, fur=False):
    quiver = put(
        -38,
        -84,
        scatter(feather(outfit.trim), (-5, -16, -12, 0.5), (5, -16, 10, 0.5)),
        cel("M-11 -20L11 -20L9 30Q0 36 -9 30Z", LEATHER, line("M-12 -14L12 -14", BRASS.base, 5)),
        turn=-52,
    )
    strap = line("M-24 -104L26 -68", INK, 11) + line("M-24 -104L26 -68", LEATHER.light, 6)
    return {
        **anatomy.limbs(outfit, LEATHER, trousers=PARCHMENT),
        "cape": anatomy.cape(outfit) + quiver,
        "body": anatomy.torso(outfit, strap) + anatomy.belt() + anatomy.collar(SNOW if fur else outfit.accent, fur),
        "hat": anatomy.hair(FRINGE, HAIR, "M30 -76Q30 -90 22 -100M0 -74Q2 -88 -2 -98")
        + hat
        + anatomy.ear(pointed=True),
        "weapon": weapon + anatomy.fist(),
    }


def common():
    freckles = "".join(dot(x, y, 1.2, SKIN.dark) for x, y in ((-14, -21), (-8, -18), (-3, -21), (46, -20), (51, -22)))
    return {
        "head": anatomy.head(freckles),
        **anatomy.faces(GREEN, HAIR, line("M13 -14Q24 -9 31 -18", INK, 2.8), (2, 0), True, 2),
        "mane": cel(PONYTAIL, HAIR, line("M-58 -84Q-76 -60 -66 -10", HAIR.dark, 2.4)),
        "ring": anatomy.spell_ring(GREEN),
        "string": line("M-22 -66L-22 66", PARCHMENT.light, 2.2),
        "drawn": line("M-22 -66L-56 0L-22 66", PARCHMENT.light, 2.2) + put(-58, 0, arrow()),
        "trail": fill("M110 -88L220 -82L110 -76L140 -82Z", WHITE, 0.9)
        + line("M120 -98L170 -96M120 -66L160 -68", WHITE, 2.5, 0.7),
    }


def skins():
    fox_ear = cel("M-16 6Q-20 -22 -4 -42Q16 -22 18 4Z", SNOW, fill("M-8 4Q-10 -14 -3 -26Q8 -12 9 4Z", PINK.light))
    turban = (
        cel(
            "M-58 -60C-76 -136 70 -146 63 -74Q30 -74 20 -84Q-14 -66 -58 -60Z",
            PARCHMENT,
            line("M20 -84Q-6 -108 -40 -110M20 -84Q-20 -84 -58 -86M20 -84Q34 -106 30 -124", PARCHMENT.dark),
        )
        + put(22, -94, feather(TEAL), size=0.8)
        + put(21, -90, gem(RED, 1.2))
    )
    return [
        _skin(Outfit(GREEN, PARCHMENT, FOREST, "tails", "short"), cap(FOREST, RED), bow("long", WOOD)),
        _skin(
            Outfit(WOOD, GREEN, GREEN, "tails", "torn"),
            put(36, -98, antler(BONE), flip=True, size=0.85)
            + put(-24, -98, antler(BONE), size=0.9)
            + band(FOREST)
            + scatter(leaf(), (-30, -80, -70, 0.6), (-6, -86, -50, 0.6), (22, -86, 0, 0.6), (36, -84, 65, 0.6)),
            bow("long", FOREST, scatter(leaf(), (0, -24, 55, 0.6), (-10, -50, 35, 0.6))),
        ),
        _skin(Outfit(TEAL, BRASS, PARCHMENT, cape="scarf"), turban, bow("recurve", BRASS)),
        _skin(
            Outfit(BLUE, SNOW, SNOW),
            scatter(fox_ear, (38, -106, 22), (-30, -108, -20)) + hood(SNOW, ICE) + cel(tufts(-50, -8, 11, 9, 7), SNOW),
            bow("angular", ICE, scatter(crystal(ICE), (6, -28, 55, 0.55), (-8, -48, 35, 0.45))),
            fur=True,
        ),
        _skin(
            Outfit(RED, YELLOW, SLATE, "tails", "torn"),
            scatter(feather(RED), (-44, -76, -55), (-10, -88, -16, 0.95))
            + scatter(feather(YELLOW), (-28, -84, -36), (10, -88, 4, 0.8))
            + band(SLATE)
            + put(24, -86, gem(ORANGE, 1.2)),
            bow("recurve", RED, put(0, -30, flame(), turn=40, size=0.6)),
        ),
        _skin(
            Outfit(SNOW, BRASS, PURPLE, "tails"),
            put(54, -82, wing(BRASS), flip=True, turn=-25, size=0.7)
            + band(BRASS)
            + put(-42, -76, wing(BRASS), turn=18, size=0.9)
            + scatter(spike(BRASS), (2, -88, -12, 0.8), (40, -86, 14, 0.7), (22, -88, 0, 1.2))
            + put(22, -88, gem(PURPLE)),
            bow("recurve", BRASS, put(0, -26, wing(), flip=True, size=0.55)),
        ),
    ]


DRAWN = {"body": 5, "head": -5, "far_arm": Pose(12, 14, -2), "weapon": 10, "arm": Pose(88), "leg": -14, "far_leg": 14}
LOOSED = {**DRAWN, "figure": Pose(x=-9), "far_arm": Pose(14, 16, -2), "arm": -55, "cape": -16, "mane": -7}
SKYWARD = {**DRAWN, "body": 15, "head": 6, "far_arm": Pose(16, 18), "weapon": 22, "arm": 100}
RIG = anatomy.rig(
    -27,
    attack(
        DRAWN,
        {**DRAWN, "arm": Pose(84, -8)},
        LOOSED,
        drawn=(0.14, 0.52),
        trail=(0.49, 0.62),
        **{"-string": (0.14, 0.52)}
    ),
    skill(
        {**DRAWN, "figure": Pose(tall=0.92)},
        SKYWARD,
        {**SKYWARD, "arm": -50, "cape": -20},
        drawn=(0.14, 0.61),
        ring=(0.2, 1),
        **{"-string": (0.14, 0.61)}
    ),
    [Layer("string", "weapon"), Layer("drawn", "weapon", hidden=True)],
)
