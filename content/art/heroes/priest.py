"""The Priest: a gentle healer with long golden hair, a veil and a blessed staff."""
from kit import arms
from kit.figure import ball, both_sides, cel, flat, line, put, scatter, shades, star, tube, tufts
from kit.ornaments import SNOW, bow_tie, crescent, crystal, flower, gem, halo, leaf, orb, sun, wing
from kit.palette import BLUE, BRASS, GREEN, ICE, INK, ORANGE, PARCHMENT, PINK, RED, SLATE, STEEL, TEAL, WOOD, YELLOW
from kit.rig import Pose, attack, skill
from kit.svg import ellipse, fill, glow

from . import anatomy
from .anatomy import Outfit

HAIR = shades("#ffd166")
FRINGE = (
    "M-56 -56C-60 -122 64 -126 62 -56Q64 -36 58 -22Q56 -52 44 -64Q30 -68 22 -82Q10 -62 -18 -58Q-26 -40 -22 -22Q-20 -6 -30 6"
    "C-52 -6 -54 -30 -56 -56Z"
)
TRESSES = "M-52 -70C-72 -40 -58 -16 -72 10Q-76 34 -52 40Q-56 32 -48 28Q-36 42 -18 30L40 22Q62 18 58 -4L54 -70Z"
BRAIDS = scatter(ball(0, 0, 14, HAIR), (-66, 28, 0, 0.7), (-64, 12, 0, 0.9), (-59, -6), (-54, -26, 0, 1.1)) + put(
    -66, 20, bow_tie(PINK), size=0.6
)
COLORS = (SNOW, BRASS)


def veil(cloth, trim):
    return cel(
        "M62 -66C70 -134 -56 -142 -64 -66Q-66 -30 -78 -2Q-58 8 -42 -4Q-48 -44 -34 -70Q10 -106 62 -66Z",
        cloth,
        line("M-42 -4Q-48 -44 -34 -70Q10 -106 62 -66", trim.base, 15),
    )


def mitre(cloth, trim):
    return cel(
        "M-42 -82Q-54 -128 6 -156Q62 -130 52 -86Q4 -100 -42 -82Z",
        cloth,
        line("M8 -156Q18 -126 16 -92", trim.base, 13),
        line("M-44 -84Q4 -102 54 -88", trim.base, 16),
    ) + put(16, -118, gem(RED, 1.1))


def circlet(metal):
    return tube("M-54 -72Q4 -102 59 -78", metal, 6)


def ring_head(metal, jewel):
    return (
        tube(ellipse(0, -2, 19), metal, 6)
        + put(0, -2, orb(jewel, 8))
        + scatter(gem(metal, 0.8), (0, -28), (-25, -2, 90), (25, -2, 90))
    )


def relic(metal, jewel, level):
    handles = both_sides(tube("M30 -34C62 -44 58 2 22 4", metal, 6)) if level > 1 else ""
    cup = cel(
        "M-38 -44L38 -44Q40 6 8 18Q4 34 10 44Q28 48 30 60L-30 60Q-28 48 -10 44Q-4 34 -8 18Q-40 6 -38 -44Z",
        metal,
        line("M-38 -30Q0 -20 38 -30M-24 50L24 50", metal.dark),
    )
    return (
        handles
        + cup
        + flat(ellipse(0, -44, 38, 8), TEAL.light, 4)
        + put(0, -6, gem(jewel, 0.9 + level * 0.12))
        + ball(0, 26, 11, metal, tall=5)
        + (put(0, -66, orb(TEAL, 5 + level * 2)) if level else "")
    )


def _skin(outfit, hat, staff_head, mane=None, back=None, shaft=WOOD, fur=False):
    stole = (
        fill("M0 -110L18 -110L26 -8L0 -8Z", outfit.accent.base)
        + line("M0 -110L0 -8M18 -110L26 -8", outfit.trim.base)
        + fill(star(12, -38, 9, 4), outfit.trim.light)
    )
    mantle = cel("M-24 -112L24 -112Q34 -98 30 -88Q18 -84 9 -94Q-8 -78 -32 -88Q-34 -100 -24 -112Z", outfit.accent)
    return {
        **anatomy.limbs(outfit, outfit.trim, wide_sleeves=True),
        "cape": back or anatomy.cape(outfit),
        "body": anatomy.torso(outfit, stole)
        + (anatomy.collar(SNOW, True) if fur else mantle)
        + put(9, -90, gem(outfit.trim, 0.8)),
        "mane": mane or cel(TRESSES, HAIR, line("M-52 -20Q-54 4 -60 20M-38 0L-38 26", HAIR.dark, 2.4)),
        "hat": anatomy.hair(FRINGE, HAIR, "M14 -98Q-16 -84 -36 -50Q-40 -24 -32 -4M28 -96Q44 -84 52 -64") + hat,
        "weapon": arms.staff(staff_head, shaft, outfit.trim) + anatomy.fist(),
    }


def common():
    return {
        "head": anatomy.head(),
        **anatomy.faces(TEAL, HAIR, line("M14 -15Q21 -9 28 -15", INK, 2.8), lashes=True, frown=-2, serene=True),
        "ring": anatomy.spell_ring(YELLOW),
        "trail": glow(128, -160, 56, YELLOW.light) + fill(star(128, -160, 44, 4, 0.2), "#ffffff"),
    }


def skins():
    wreath = scatter(leaf(), (-50, -72, -80, 0.7), (-20, -92, -40, 0.6), (44, -88, 70, 0.6)) + scatter(
        flower(PINK), (-44, -74, 0, 1.2), (-16, -92), (14, -98, 20, 1.1), (42, -88, 0, 0.9)
    )
    hood = (
        scatter(ball(0, 0, 15, BLUE, ball(0, 0, 7, SNOW)), (-38, -116), (40, -118))
        + veil(BLUE, SNOW)
        + scatter(
            cel(tufts(0, 0, 11, 10, 7), SNOW),
            (-46, -12),
            (-45, -32),
            (-41, -52),
            (-32, -71),
            (56, -70),
            (-15, -83),
            (40, -81),
            (4, -88),
            (22, -87),
        )
    )
    return [
        _skin(
            Outfit(SNOW, BRASS, TEAL, "robe", "short"),
            veil(SNOW, TEAL) + put(18, -92, flat(star(0, 0, 15, 4), BRASS.base)),
            ring_head(BRASS, TEAL),
        ),
        _skin(
            Outfit(PARCHMENT, PINK, GREEN, "gown", "short"),
            wreath,
            scatter(leaf(), (0, 18, -55, 0.8), (0, 18, 55, 0.8)) + put(0, -4, flower(PINK), size=1.6),
            BRAIDS,
        ),
        _skin(
            Outfit(RED, BRASS, SNOW, "robe"),
            mitre(SNOW, BRASS),
            tube("M0 20L0 8C-28 0 -20 -32 2 -30C24 -28 22 -2 6 -8", BRASS, 7),
            shaft=BRASS,
        ),
        _skin(
            Outfit(ICE, SNOW, BLUE, "gown"),
            hood,
            scatter(crystal(ICE), *((0, -4, turn, 0.6) for turn in range(0, 360, 60))) + put(0, -4, orb(BLUE, 7)),
            BRAIDS,
            shaft=STEEL,
            fur=True,
        ),
        _skin(
            Outfit(SLATE, STEEL, PINK, "robe", "torn"),
            veil(SLATE, STEEL) + put(14, -112, crescent(YELLOW), turn=-35, size=0.9),
            crescent(STEEL) + put(6, -4, orb(PINK, 8)),
            shaft=SLATE,
        ),
        _skin(
            Outfit(SNOW, BRASS, ORANGE, "gown"),
            put(2, -128, halo(), turn=-6) + circlet(BRASS) + put(-50, -70, wing(), size=0.6) + put(20, -88, gem(BLUE)),
            both_sides(put(-10, 10, wing(), size=0.5)) + put(0, -4, sun(), size=0.8),
            back=put(-26, -62, wing(), turn=-62) + put(-28, -76, wing(), turn=-18, size=1.2),
            shaft=BRASS,
        ),
    ]


PRAYER = {
    "figure": Pose(y=26),
    "head": 8,
    "far_arm": Pose(38, 8),
    "weapon": -36,
    "arm": -75,
    "cape": -18,
    "leg": -12,
    "far_leg": -8,
}
RIG = anatomy.rig(
    -10,
    attack(
        {"body": 7, "head": 4, "far_arm": 28, "weapon": -24, "arm": 20},
        {"figure": Pose(x=14), "body": -7, "far_arm": Pose(8, 4), "weapon": -18, "arm": -35, "cape": -14, "mane": -5},
        trail=(0.46, 0.66),
    ),
    skill(
        {"head": -9, "body": -4, "arm": 60, "figure": Pose(tall=0.95)},
        {**PRAYER, "arm": 30},
        {**PRAYER, "figure": Pose(y=36)},
        ring=(0.2, 1.05),
    ),
)
