"""A ball of fur with huge ears, hanging between two wings."""
from kit.figure import cel, dot, flat, line, put, scatter, shades, tube, tufts
from kit.ornaments import (SNOW, bow_tie, crown, crystal, crystals, flame, flower, gem, horn, leaf, skull, spike, sun,
                           toadstool)
from kit.palette import BLUE, BONE, BRASS, GREEN, ICE, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL
from kit.svg import fill

from . import rigs
from .features import (BOG, CHAR, DUSK, IRISES, SAND, TOXIC, bubbles, claws, drape, expressions, eyes, maw, ruff, slash,
                       smirk)

LEADING_EDGE = "M0 -14Q-30 -30 -52 -84Q-104 -76 -128 -6"
WINGS = {
    "scalloped": "Q-104 -20 -92 20Q-68 0 -52 38Q-28 14 0 30Z",
    "torn": "L-108 -16L-104 14L-90 -4L-82 34L-66 8L-50 44L-38 14L-22 36L0 24Z",
    "feathered": "Q-124 14 -104 8Q-104 36 -78 24Q-70 52 -48 34Q-30 52 -18 30L0 30Z",
}
RIG = rigs.flyer((0, -150), (4, -180), ((-42, -150), (46, -150)), (0, -90), 190, beat=20)


def _skin(theme, fur, web, cut, hat, thumb, costume="", tail=""):
    wing = (
        put(-52, -80, thumb)
        + cel(LEADING_EDGE + WINGS[cut], web, line("M-52 -84Q-84 -40 -90 20M-52 -84L-52 38", web.dark, 4))
        + tube(LEADING_EDGE, fur, 7)
    )
    ear = cel("M-22 16Q-44 -30 -22 -76Q22 -46 26 6Z", fur, fill("M-12 8Q-28 -24 -18 -52Q10 -32 12 4Z", PINK.base, 0.8))
    head = (
        put(42, -42, ear, flip=True, turn=6, size=0.88)
        + put(-36, -40, ear, turn=-6)
        + cel(
            "M-62 -20Q-52 -62 -10 -64L-4 -80L8 -66L22 -76L24 -62Q62 -54 68 -14L78 4L66 10Q56 54 4 54Q-50 52 -60 16L-78 8Z",
            fur,
            dot(20, 26, 34, fur.light, 24, 0.7),
        )
        + flat("M14 6Q22 2 30 6L22 15Z", PINK.dark, 2.4)
    )
    feet = scatter(tube("M0 -16L0 0", fur, 9) + put(0, 4, claws(0, 0, 0.6), turn=60), (-18, -66), (22, -66))
    return {
        "wing": put(-42, -150, wing),
        "far_wing": put(46, -150, wing, flip=True, size=0.92),
        "head": head + hat,
        "tail": tail,
        "trail": slash(150, 30),
        "body": feet + cel(tufts(2, -122, 46, 48, 14, 0.35), fur, dot(8, -108, 26, fur.light, 28, 0.8)) + costume,
        **expressions(
            lambda slant: eyes(-8, -14, 52, IRISES[theme], slant, 0.92), smirk(20, 26, 0.85), maw(20, 22, 0.75), 6
        ),
    }


def skins():
    claw = put(0, 0, spike(), size=0.7)

    def tail(color, tip):
        return tube("M-4 -90Q-16 -44 -52 -52", color, 6) + put(-50, -52, tip, turn=-80)

    return [
        _skin(
            0,
            shades("#a8744c"),
            GREEN,
            "scalloped",
            put(2, -66, leaf(), turn=24, size=0.8) + put(-40, -52, flower(PINK), size=1.2),
            claw,
        ),
        _skin(
            1,
            BOG,
            PURPLE,
            "torn",
            put(6, -62, toadstool(PURPLE), size=1.7, turn=8),
            bubbles(TOXIC, (0, -8)),
            put(8, -108, skull(TOXIC)),
            tail(BOG, toadstool(TOXIC)),
        ),
        _skin(
            2,
            SAND,
            TEAL,
            "feathered",
            put(6, -84, sun(BRASS, RED), size=1.1) + tube("M-54 -42Q4 -70 60 -42", BRASS, 8),
            gem(BRASS, 1.4),
            tube("M-34 -128Q4 -96 42 -128", BRASS, 10) + put(6, -108, gem(TEAL, 1.4)),
        ),
        _skin(
            3,
            SNOW,
            ICE,
            "torn",
            put(6, -62, crystals(BLUE), size=1.15) + put(6, -60, drape(ICE, 30)),
            put(0, 4, crystal(BLUE), size=0.8),
            ruff(2, -122, 46, 12, BLUE),
            tail(ICE, crystal(BLUE)),
        ),
        _skin(
            4,
            CHAR,
            ORANGE,
            "scalloped",
            put(6, -62, flame(), size=1.2)
            + put(-14, -52, horn(RED), size=0.75, turn=15)
            + put(32, -52, horn(RED), flip=True, size=0.7, turn=-15),
            put(0, 0, flame(), size=0.75),
            tail=tail(CHAR, flame()),
        ),
        _skin(
            5,
            DUSK,
            RED,
            "scalloped",
            put(6, -62, crown(BRASS, RED), size=1.15)
            + line("M44 -38C70 -38 70 10 44 10C20 10 20 -38 44 -38M60 4Q72 30 60 50", BRASS.base),
            put(0, 0, spike(BRASS)),
            cel("M-44 -140L48 -140L58 -70L26 -84L8 -120L-14 -84L-58 -66Z", SHADOW) + put(8, -118, bow_tie(RED)),
            tail(DUSK, spike(BONE)),
        ),
    ]
