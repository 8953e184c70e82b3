"""A heap of hewn boulders with huge fists and a glowing heart."""
from kit.figure import cel, flat, line, put, scatter, shades
from kit.ornaments import (SNOW, crown, crystal, crystals, flame, flower, gem, horn, leaf, orb, skull, spike, sun,
                           toadstool)
from kit.palette import BLUE, BONE, BRASS, FOREST, ICE, INK, ORANGE, PINK, PURPLE, RED, STONE, TEAL, YELLOW
from kit.svg import fill

from . import rigs
from .features import (BOG, CHAR, DUSK, LIGHTS, MOSS, SAND, TOXIC, cracks, drape, expressions, eyes, headdress, slash,
                       socket)

CHEST = "M-84 -214L-40 -244L50 -240L92 -206L86 -140L54 -92L52 -62L-50 -62L-54 -94L-88 -142Z"
RIG = rigs.biped(((-34, -70), (38, -70)), (26, -196), ((-88, -200), (80, -202)), (0, 0), 290, pace=1, brawler=True)


def rock(path, stone, facet, *marks):
    return cel(path, stone, fill(facet, stone.light, 0.55), *marks)


def _skin(theme, stone, hat, shoulder, heart, knuckles="", back="", veins=None):
    seams = "M-54 -96L-14 -108L14 -96L54 -98M-14 -108L-22 -136L-52 -150M86 -150L62 -140L56 -120"
    fist = rock(
        "M-142 -128L-88 -134L-68 -100L-70 -48L-92 -32L-138 -36L-156 -70Z",
        stone,
        "M-142 -128L-88 -134L-104 -106L-150 -92Z",
        line("M-132 -62L-128 -36M-110 -62L-108 -34M-88 -66L-88 -36", INK, 3),
        cracks("M-80 -112L-104 -98L-100 -80", veins) if veins else "",
    )
    arm = (
        cel("M-124 -180L-80 -180L-86 -120L-130 -120Z", shades(stone.dark))
        + knuckles
        + fist
        + rock(
            "M-136 -214L-104 -242L-62 -232L-50 -192L-76 -160L-128 -168Z",
            stone,
            "M-136 -214L-104 -242L-62 -232L-98 -206Z",
        )
        + put(-96, -226, shoulder)
    )
    head = rock("M-46 -62L-22 -84L34 -84L56 -62L58 -6L36 16L-26 16L-48 -8Z", stone, "M-46 -62L-22 -84L34 -84L56 -62Z")
    roar = flat("M-14 -14L38 -14L32 10L-8 10Z", LIGHTS[theme].base) + flat(
        "M-4 -14L6 -14L6 -6L-4 -6ZM18 -14L28 -14L28 -6L18 -6Z", stone.light, 2
    )
    return {
        "body": back
        + rock(
            CHEST,
            stone,
            "M-84 -214L-40 -244L-10 -180L-70 -150Z",
            cracks(seams, veins) if veins else line(seams, stone.dark, 4),
        )
        + put(22, -142, heart),
        "head": head + hat,
        "arm": arm,
        "trail": slash(290, -150),
        "leg": cel("M-58 -80L-12 -80L-14 -36L-56 -36Z", shades(stone.dark))
        + rock(
            "M-62 -48L-14 -50L2 -22L2 0L-70 0Z",
            stone,
            "M-62 -48L-14 -50L-24 -32L-66 -26Z",
            line("M-16 -16L-16 0M-36 -14L-36 0", INK),
        ),
        **expressions(
            lambda slant: eyes(-10, -38, 44, LIGHTS[theme], slant, 0.8, socket),
            line("M-12 0L-4 -7L30 -7L38 0", INK, 4.5),
            roar,
            7,
        ),
    }


def skins():
    def studs(ornament):
        return scatter(ornament, (-144, -112, -62), (-150, -76, -95))

    return [
        _skin(
            0,
            STONE,
            put(4, -94, leaf(), turn=25, size=0.8)
            + put(4, -80, drape(MOSS, 46))
            + put(-22, -92, flower(PINK), size=1.2),
            drape(MOSS, 42) + put(-8, -16, flower(YELLOW, ORANGE)),
            cracks("M0 0Q10 -4 8 6Q0 18 -12 6Q-20 -14 4 -18Q26 -14 22 10", LIGHTS[0]),
        ),
        _skin(
            1,
            BOG,
            scatter(toadstool(PURPLE), (-8, -82, -10, 1.8), (32, -80, 24)) + put(-26, -72, drape(TOXIC, 26)),
            drape(FOREST, 44) + scatter(toadstool(TOXIC), (-18, -10, -25, 1.2), (10, -14, 8, 0.9)),
            put(0, 0, skull(), size=1.6),
            studs(toadstool(PURPLE)),
            veins=PURPLE,
        ),
        _skin(
            2,
            SAND,
            put(4, -66, headdress(TEAL)),
            cel("M-44 18L-10 -34L42 4L36 24L-4 4L-40 36Z", BRASS, line("M-42 26L-6 -6L40 14", TEAL.base, 6)),
            sun(BRASS, TEAL),
        ),
        _skin(
            3,
            ICE,
            put(4, -80, crystals(BLUE), size=1.1) + put(4, -76, drape(SNOW, 46)),
            put(-6, -2, crystals(ICE), turn=-20, size=1.4) + drape(SNOW, 40),
            gem(BLUE, 2.6),
            studs(put(0, 0, crystal(BLUE), size=0.6)),
        ),
        _skin(
            4,
            CHAR,
            put(4, -80, flame(), size=1.2)
            + put(-36, -68, horn(ORANGE))
            + put(46, -68, horn(ORANGE), flip=True, size=0.9),
            put(0, -6, flame(RED, ORANGE), size=1.1) + drape(ORANGE, 34),
            orb(ORANGE, 22),
            veins=ORANGE,
        ),
        _skin(
            5,
            DUSK,
            put(6, -80, crown(BRASS, PINK), size=1.45),
            scatter(spike(BONE), (-26, 4, -50, 1.3), (0, -8, -10, 1.6), (24, -2, 28, 1.1))
            + cel("M-44 14Q-8 -26 42 2L44 20Q-4 -2 -40 32Z", BRASS),
            cel("M0 -30L30 0L0 34L-30 0Z", BRASS) + gem(PINK, 2),
            studs(spike(BRASS)),
            cel("M-70 -220L60 -220L84 -30L30 -44L-10 -24L-60 -44L-110 -22Z", RED),
            PINK,
        ),
    ]
