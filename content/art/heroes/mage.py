"""The Mage: a bespectacled prodigy under an enormous hat."""
from kit import arms
from kit.figure import WHITE, ball, both_sides, cel, flat, line, put, scatter, shades, star, tube, tufts
from kit.ornaments import (SNOW, bat_wing, crescent, crown, crystal, crystals, flame, gem, leaf, orb, ram_horn, skull,
                           sparkle, sun, toadstool)
from kit.palette import (BLUE, BRASS, FOREST, GREEN, ICE, INK, LEATHER, ORANGE, PARCHMENT, PINK, PURPLE, RED, SHADOW,
                         SLATE, STEEL, TEAL, WOOD, YELLOW)
from kit.rig import Pose, attack, skill
from kit.svg import ellipse, fill, glow

from . import anatomy
from .anatomy import Outfit

HAIR = shades("#cfd4f5")
FRINGE = "M-56 -60C-58 -120 62 -122 61 -60L62 -40L52 -60L40 -66L24 -56L18 -68L0 -60L-6 -68L-22 -56Q-20 -30 -26 -10L-36 -18L-42 -4L-52 -14L-64 -10Q-56 -34 -56 -60Z"
CONES = {
    "bent": "M-42 -84Q-30 -116 -22 -132Q-40 -134 -58 -118Q-50 -160 -6 -160Q24 -146 46 -90Z",
    "curled": "M-42 -84Q-26 -120 -8 -146Q16 -174 44 -150Q50 -138 40 -130Q36 -146 24 -140Q32 -112 46 -90Z",
    "top": "M-36 -84L-46 -144Q0 -160 46 -150L42 -90Z",
}
COLORS = (PURPLE, BRASS)


def hat(cone, cloth, ribbon, *marks):
    brim = cel("M-84 -62C-66 -98 50 -112 84 -78C60 -66 30 -80 0 -76Q-44 -70 -84 -62Z", cloth)
    return brim + cel(
        CONES[cone].replace("Z", "Q4 -80 -40 -84Z"),
        cloth,
        line("M-44 -92Q4 -88 48 -98", INK, 17),
        line("M-44 -92Q4 -88 48 -98", ribbon.base, 12),
        *marks
    )


def claw(metal, jewel):
    return put(0, -4, orb(jewel, 15)) + both_sides(cel("M0 20Q28 14 20 -18Q16 6 0 10Z", metal))


def relic(metal, jewel, level):
    cover = (LEATHER, FOREST, BLUE, PURPLE, RED, SHADOW)[level]
    corners = scatter(cel("M0 0L20 0L0 20Z", metal), (46, -56, 90), (46, 46, 180)) if level else ""
    emblem = (flat(star(0, 0, 18), metal.base), crescent(metal), sun(metal, jewel))[level // 2] + (
        put(0, 0, gem(jewel)) if level % 2 else ""
    )
    return put(
        0,
        0,
        flat("M6 50L6 76L14 68L22 76L22 50Z", RED.base),
        cel("M-42 40L44 40L44 60L-36 60Q-48 56 -42 40Z", PARCHMENT, line("M-34 53L44 53", PARCHMENT.dark, 2)),
        cel(
            "M-36 -56L46 -56L46 46L-36 46Q-44 46 -46 54L-46 -46Q-46 -56 -36 -56Z",
            cover,
            line("M-30 -56L-30 46", cover.dark, 4),
            line("M-46 -36L-31 -36M-46 26L-31 26", metal.base, 5),
        ),
        corners,
        put(8, -5, emblem),
        turn=-10,
    )


def _skin(outfit, headgear, staff_head, shaft=WOOD, fur=False):
    front = (
        line("M10 -104L14 -10", outfit.trim.base, 7)
        + fill(star(-16, -38, 7), outfit.trim.light)
        + fill(star(29, -36, 5), outfit.trim.light)
    )
    book = put(
        -38,
        -50,
        cel("M-13 -16L13 -16L13 16L-13 16Z", outfit.accent, line("M-13 13L13 13", PARCHMENT.light, 5)),
        turn=14,
    )
    return {
        **anatomy.limbs(outfit, LEATHER, wide_sleeves=True, held=book),
        "cape": anatomy.cape(outfit),
        "body": anatomy.torso(outfit, front)
        + anatomy.belt(outfit.accent, outfit.trim)
        + anatomy.collar(SNOW if fur else outfit.accent, fur),
        "hat": line(ellipse(0, -37, 17) + ellipse(41, -37, 14, 16.5) + "M17 -39Q22 -42 27 -39", BRASS.dark, 2.6)
        + anatomy.hair(FRINGE, HAIR, "M-36 -60L-36 -20")
        + headgear,
        "weapon": arms.staff(staff_head, shaft, outfit.trim, 76) + anatomy.fist(),
    }


def common():
    return {
        "head": anatomy.head(),
        **anatomy.faces(PURPLE, HAIR, line("M14 -13Q18 -9 22 -13Q26 -9 30 -14", INK, 2.6), (2, 2)),
        "ring": anatomy.spell_ring(PURPLE),
        "trail": glow(168, -104, 56, PURPLE.light) + fill(star(168, -104, 40, 6, 0.3), WHITE),
    }


def skins():
    stars = fill(star(-4, -126, 10), YELLOW.base) + fill(star(18, -112, 5), YELLOW.base)
    fur_hat = (
        put(2, -112, crystals(ICE), size=0.9)
        + cel("M-50 -80C-50 -134 54 -136 54 -84Z", BLUE)
        + cel(tufts(2, -84, 60, 14, 16), SNOW)
        + put(22, -86, gem(BLUE, 1.1))
    )
    horned = (
        put(46, -90, ram_horn(BRASS), flip=True, size=0.75)
        + scatter(flame(), (-16, -100, -20, 0.8), (26, -100, 15, 0.7), (4, -100, 0, 1.1))
        + cel("M-58 -58C-64 -128 66 -130 62 -70L36 -76L22 -64L6 -78Z", RED)
        + put(-40, -84, ram_horn(BRASS))
        + put(22, -84, gem(YELLOW, 1.1))
    )
    return [
        _skin(
            Outfit(PURPLE, BRASS, SHADOW, "robe"),
            hat("bent", PURPLE, BRASS, stars) + flat(star(-59, -110, 10), YELLOW.base),
            claw(WOOD, BLUE),
        ),
        _skin(
            Outfit(FOREST, PARCHMENT, WOOD, "robe", "torn"),
            hat("curled", WOOD, GREEN) + scatter(toadstool(RED), (-46, -82, -25), (-26, -88, 0, 0.7)),
            tube("M0 20C-24 0 -14 -28 6 -24Q22 -18 14 -6", WOOD, 8)
            + put(-12, -14, leaf(), turn=-40, size=0.6)
            + put(10, 4, orb(GREEN, 8)),
        ),
        _skin(
            Outfit(SLATE, PINK, RED, "tails"),
            hat("top", SLATE, RED) + put(20, -98, skull(), size=0.9),
            both_sides(put(-8, 8, bat_wing(RED), size=0.45)) + put(0, 0, skull(), size=1.2),
            SLATE,
        ),
        _skin(Outfit(BLUE, SNOW, ICE, "gown"), fur_hat, put(0, 18, crystals(ICE)), STEEL, fur=True),
        _skin(
            Outfit(RED, BRASS, ORANGE, "robe", "torn"),
            horned,
            put(0, 10, flame()) + cel("M-20 4L20 4Q16 22 0 22Q-16 22 -20 4Z", BRASS),
            SLATE,
        ),
        _skin(
            Outfit(SNOW, BRASS, TEAL, "gown"),
            hat("curled", SNOW, TEAL)
            + put(4, -90, crown(BRASS, TEAL), turn=-3, size=1.15)
            + put(-70, -52, crystal(TEAL), turn=180, size=0.45)
            + ball(-70, -58, 4, BRASS),
            put(0, -4, orb(TEAL, 18), put(0, 0, tube("M-19 -5C-46 14 46 14 19 -5", BRASS, 3), turn=-25))
            + scatter(sparkle(YELLOW.light), (-16, -32), (24, 18, 0, 0.7)),
            BRASS,
        ),
    ]


CAST = {
    "figure": Pose(x=18),
    "body": -10,
    "head": 4,
    "far_arm": Pose(12, 6),
    "weapon": -52,
    "arm": -45,
    "cape": -24,
    "leg": -14,
}
RIG = anatomy.rig(
    -13,
    attack(
        {"body": 10, "head": 3, "far_arm": 35, "weapon": -22, "arm": 30, "figure": Pose(x=-8)}, CAST, trail=(0.46, 0.66)
    ),
    skill(
        {"figure": Pose(y=10), "arm": 70, "head": -6},
        {"figure": Pose(y=44), "body": 8, "far_arm": Pose(50, 10), "weapon": -48, "arm": -90, "cape": -30, "leg": -16},
        {**CAST, "figure": Pose(x=10, y=30)},
        trail=(0.56, 0.9),
        ring=(0.15, 1.05),
    ),
)
