"""An old tree that has pulled up its roots; its crown tells where it grew."""
from kit.figure import WHITE, ball, cel, dot, flat, line, put, scatter, shades, tube, tufts
from kit.ornaments import SNOW, antler, crown, crystal, flame, flower, leaf, orb, spike, toadstool
from kit.palette import (BLUE, BONE, BRASS, FOREST, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL, WOOD,
                         YELLOW)
from kit.svg import ellipse, fill

from . import rigs
from .features import BOG, CHAR, DUSK, LIGHTS, MOSS, TOXIC, cracks, drape, expressions, eyes, slash, socket

TRUNK = "M-66 -232L68 -232Q54 -170 62 -110Q64 -74 76 -44L46 -52L26 -34L2 -50L-26 -34L-44 -52L-74 -42Q-58 -80 -60 -120Q-54 -180 -66 -232Z"
GRAIN = "M-40 -220Q-34 -180 -42 -140M-44 -116Q-40 -90 -50 -62M-16 -78L-20 -50M44 -84L50 -58"
RIG = rigs.biped(((-30, -60), (34, -60)), (0, -200), ((-54, -160), (48, -160)), (0, 0), 240, pace=1, brawler=True)


def canopy(color, *marks):
    def clump(x, y, wide, tall):
        return cel(
            tufts(x, y, wide, tall, 11, 0.5),
            color,
            line(
                f"M{x - 20} {y}Q{x - 10} {y + 10} {x} {y}M{x + 8} {y + 12}Q{x + 18} {y + 22} {x + 28} {y + 12}",
                color.dark,
            ),
        )

    return (
        clump(0, -84, 70, 42)
        + clump(72, -40, 50, 34)
        + clump(-72, -36, 54, 36)
        + clump(0, -38, 60, 28)
        + "".join(marks)
    )


def boughs(bark):
    return put(-36, -16, antler(bark), size=1.9) + put(40, -16, antler(bark), flip=True, size=1.8)


def _skin(theme, bark, top, sprig, marks="", beard=""):
    arm = put(-96, -146, sprig, turn=-45) + cel(
        "M-50 -178Q-100 -172 -112 -124L-130 -92L-126 -62L-114 -88L-104 -54L-96 -86L-78 -68L-86 -112Q-78 -140 -50 -142",
        bark,
        line("M-70 -160Q-94 -150 -100 -116", bark.dark),
    )
    nose = cel("M20 -10Q40 14 52 44Q36 54 18 46", bark)
    calm = flat("M-16 84L-4 74L8 82L22 72L34 82L46 76L40 96L26 90L14 100L0 90Z", INK)
    roar = flat("M-18 76L-4 66L8 78L22 66L34 78L48 70L42 116L26 106L14 122L0 106L-12 116Z", INK) + dot(
        15, 94, 13, LIGHTS[theme].base, 9, 0.8
    )
    return {
        "body": cel(TRUNK, bark, line(GRAIN, bark.dark, 4), line(ellipse(-36, -126, 6, 9), bark.dark), marks) + beard,
        "head": top,
        "arm": arm,
        "trail": slash(210, -140),
        "leg": cel(
            "M-54 -66L-8 -66Q-10 -26 10 0L-14 -6L-28 2L-40 -8L-72 0Q-50 -26 -54 -66Z",
            bark,
            line("M-30 -44L-30 -14", bark.dark),
        ),
        **expressions(
            lambda slant: eyes(-8, 34, 48, LIGHTS[theme], slant, 0.9, socket),
            calm + put(6, 34, nose, size=0.6),
            roar + put(6, 34, nose, size=0.6),
            6,
        ),
    }


def skins():
    apples = scatter(ball(0, 0, 10, RED, dot(-3, -3, 2.4, WHITE)), (-80, -34), (-22, -92), (40, -80), (84, -32)) + put(
        -14, -36, flower(PINK), size=1.2
    )
    strands = scatter(
        cel("M-12 0Q-18 40 -6 84Q0 66 4 72Q16 36 12 0Z", MOSS),
        (-112, -34),
        (-84, -26, 0, 0.8),
        (106, -36, 0, 0.9),
        (84, -30, 0, 0.65),
    )
    willow = (
        strands
        + cel("M-126 -22C-120 -120 116 -124 122 -28Q90 -10 66 -24Q30 -4 0 -20Q-36 -2 -66 -20Q-96 -4 -126 -22Z", FOREST)
        + scatter(toadstool(PURPLE), (-40, -86, -14, 1.6), (10, -92, 6), (66, -74, 26, 1.2))
    )
    frond = cel(
        "M0 0C-24 -50 -90 -56 -126 6L-102 -8L-92 6L-76 -12L-62 4L-48 -12L-34 4Z",
        TEAL,
        line("M-4 -4Q-60 -46 -116 -4", TEAL.dark),
    )
    palm = (
        put(0, -40, frond, turn=48, size=0.85)
        + put(0, -40, frond, turn=-48, flip=True, size=0.85)
        + put(0, -28, frond)
        + put(0, -28, frond, flip=True)
        + scatter(ball(0, 0, 17, WOOD), (-26, -22), (28, -22), (2, -30))
    )
    tier = cel(
        "M0 -62Q40 -20 100 0Q80 18 54 8Q28 24 0 10Q-28 24 -54 8Q-80 18 -100 0Q-40 -20 0 -62Z",
        shades("#3f8f9a"),
        fill("M-100 -8L-50 -10L-30 -2L0 -14L30 -2L54 -12L100 -8L0 -80Z", SNOW.light),
    )
    fir = scatter(crystal(ICE), (-92, -8, 180, 0.8), (92, -8, 180, 0.7)) + scatter(
        tier, (0, -16, 0, 1.2), (0, -58, 0, 0.9), (0, -94, 0, 0.62)
    )
    pyre = (
        boughs(CHAR)
        + scatter(flame(RED, ORANGE), (-100, -70, -20), (104, -66, 20), (-40, -24, -14, 1.5), (42, -24, 14, 1.5))
        + put(0, -24, flame(), size=2)
        + cel("M-68 -14L-70 -48L-46 -30L-26 -52L-4 -30L22 -54L42 -30L72 -48L68 -14Q0 -2 -68 -14Z", CHAR)
    )
    lanterns = scatter(tube("M0 -26L0 0", SHADOW, 2) + orb(PINK, 10), (-112, 14), (114, 8))
    return [
        _skin(0, WOOD, canopy(GREEN, apples), leaf()),
        _skin(1, shades("#77704a"), willow, toadstool(TOXIC), beard=put(14, -84, drape(BOG, 46))),
        _skin(
            2,
            shades("#cf9c5c"),
            palm,
            spike(BONE),
            line("M-70 -200Q0 -186 70 -200M-70 -136Q-50 -130 -30 -130M-70 -90Q0 -74 70 -90", WOOD.base, 4),
            tube("M-60 -74Q0 -58 64 -74", BRASS, 9),
        ),
        _skin(
            3,
            shades("#9fb0c8"),
            fir,
            crystal(BLUE),
            beard=scatter(crystal(ICE), (-8, -92, 184, 0.8), (36, -92, 176, 0.8), (14, -90, 180, 1.1)),
        ),
        _skin(4, CHAR, pyre, put(0, 0, flame(), size=0.7), cracks(GRAIN, ORANGE)),
        _skin(
            5,
            DUSK,
            lanterns
            + put(0, -30, boughs(SHADOW), size=0.95)
            + put(0, 0, canopy(PURPLE), size=0.92)
            + put(4, -14, crown(BRASS, PINK), size=1.7),
            spike(PINK),
            cracks("M-44 -116Q-40 -90 -50 -62", YELLOW),
        ),
    ]
