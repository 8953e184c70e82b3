"""A shaggy wolf with its hackles up."""
from kit.figure import WHITE, cel, dot, flat, line, put, scatter, shades, tube
from kit.ornaments import SNOW, crescent, crown, crystal, crystals, flame, gem, horn, leaf, skull, spike, sun, toadstool
from kit.palette import BLUE, BONE, BRASS, ICE, INK, ORANGE, PARCHMENT, PINK, PURPLE, RED, SLATE, STEEL, TEAL, YELLOW
from kit.svg import fill

from . import rigs
from .features import (BOG, BRONZE, CHAR, DUSK, IRISES, THROAT, TOXIC, barding, claws, cracks, expressions, eyes, fang,
                       headdress, slash)

HEAD = "M-44 -70Q0 -98 44 -72Q60 -58 64 -38Q92 -34 106 -26Q112 -4 90 8Q60 34 10 34Q-14 42 -40 34L-32 22L-68 16L-54 0L-78 -16L-56 -26L-66 -46Z"
RIG = rigs.beast((58, -160), (-96, -128), (30, -104), (-74, -104), 290, size=0.96)


def ear(fur):
    return cel("M-24 10Q-30 -28 -12 -58Q20 -34 26 4Z", fur, fill("M-13 6Q-17 -18 -9 -36Q10 -20 13 4Z", PINK.dark, 0.7))


def _skin(theme, fur, pale, hat="", back="", tail_tip="", marks="", saddle="", mane=None):
    ruff = cel(
        "M60 -200L-6 -214L4 -196L-34 -190L-14 -174L-42 -154L-16 -146L-28 -118L0 -120L6 -90L30 -100L52 -68L66 -92L86 -84Q108 -130 60 -200Z",
        mane or pale,
    )
    body = cel("M-108 -122Q-96 -164 -30 -160L60 -170Q92 -100 50 -68Q0 -62 -36 -80Q-100 -60 -108 -122Z", fur, marks)
    tail = cel(
        "M-92 -112C-150 -104 -178 -156 -156 -222L-146 -204L-132 -226Q-126 -196 -110 -184L-102 -194Q-104 -160 -86 -142Z",
        fur,
        fill("M-180 -170L-152 -178L-140 -166L-130 -184L-100 -196L-130 -250L-180 -230Z", pale.base),
    )
    head = (
        put(34, -72, ear(fur), turn=18, size=0.9)
        + cel(
            HEAD,
            fur,
            fill("M-70 10Q-20 -14 20 -14Q50 -34 112 -30L112 50L-70 50Z", pale.base),
            line("M60 -36Q66 -32 66 -26", fur.dark),
        )
        + put(-28, -66, ear(fur), turn=-12)
        + flat("M88 -34Q104 -38 112 -28Q110 -14 100 -14Q88 -20 88 -34Z", INK)
        + dot(98, -29, 3, WHITE)
    )
    snarl = scatter(fang(16), (38, 9), (76, 7, -8)) + line("M12 -2Q44 18 94 2M8 3L15 -6", INK, 4)
    bite = (
        cel("M6 6L84 36Q80 54 56 52Q16 46 6 6Z", pale)
        + flat("M10 -2Q50 12 94 2L78 38Q30 38 10 -2Z", THROAT)
        + dot(52, 29, 17, PINK.base, 6)
        + scatter(fang(16), (36, 6), (58, 7, 0, 0.7), (80, 5), (70, 37, 180, 0.8))
    )
    return {
        "body": back + body + saddle + ruff,
        "tail": tail_tip + tail,
        "head": head + hat,
        "trail": slash(200, -140),
        "fore": cel(
            "M10 -108Q4 -70 18 -46L16 -18Q10 0 24 0L58 0Q60 -18 42 -22L46 -60L54 -100",
            fur,
            fill("M0 -34L70 -34L70 4L0 4Z", pale.base),
        )
        + claws(46, -4, 0.75),
        "hind": cel(
            "M-84 -134C-120 -116 -106 -74 -96 -62L-108 -42L-100 0L-62 0Q-60 -18 -78 -22L-78 -40Q-38 -66 -46 -112",
            fur,
            fill("M-120 -30L-50 -30L-50 4L-120 4Z", pale.base),
        )
        + claws(-74, -4, 0.75),
        **expressions(lambda slant: eyes(2, -40, 42, IRISES[theme], slant, 0.8), snarl, bite, 9),
    }


def ridge(ornament, size=1):
    return scatter(ornament, (-88, -146, -40, size * 0.8), (-62, -154, -22, size), (-34, -156, -12, size * 1.1))


def skins():
    stripes = line("M-70 -164L-62 -134M-46 -164L-42 -130", SLATE.light, 9)
    return [
        _skin(
            0, shades("#8d93a6"), shades("#e9e4e0"), line("M-14 -22L-22 -8M-24 -26L-32 -12", RED.dark), marks=stripes
        ),
        _skin(
            1,
            BOG,
            shades("#c3cf94"),
            put(8, -84, skull(), size=1.7, turn=8),
            ridge(toadstool(PURPLE), 1.3),
            put(-146, -200, leaf(TOXIC), turn=-30),
            dot(-50, -110, 10, TOXIC.base),
            mane=PURPLE,
        ),
        _skin(
            2,
            BRONZE,
            PARCHMENT,
            put(-4, -68, headdress(), size=0.9)
            + put(-24, -98, ear(SLATE), size=0.8, turn=-10)
            + put(30, -100, ear(SLATE), size=0.7, turn=14),
            saddle=put(-48, -156, barding(BLUE, BRASS, put(0, 0, sun(), size=0.5)), size=0.9),
            mane=BRASS,
        ),
        _skin(
            3,
            shades("#cfe6f7"),
            SNOW,
            put(18, -76, crystal(BLUE), turn=18, size=1.3),
            ridge(crystal(BLUE), 1.3),
            put(-144, -196, crystals(ICE), turn=-10),
            mane=ICE,
        ),
        _skin(
            4,
            CHAR,
            shades("#c9785a"),
            put(6, -78, flame(), turn=-16, size=1.1) + put(-40, -44, horn(BONE), size=0.9, turn=-15),
            ridge(flame(RED, ORANGE), 1.2),
            put(-142, -192, flame(), size=1.4),
            cracks("M-60 -150L-40 -124L-46 -96", YELLOW),
            mane=ORANGE,
        ),
        _skin(
            5,
            DUSK,
            shades("#b7a6dc"),
            put(6, -82, crown(BRASS, PINK), size=1.1, turn=4) + put(24, -62, gem(PINK, 0.7)),
            ridge(spike(STEEL), 1.2),
            put(-146, -236, crescent(YELLOW), turn=-20),
            saddle=put(-48, -156, barding(RED, BRASS, gem(TEAL, 1.4)), size=0.9)
            + tube("M-90 -140Q-50 -166 -10 -160", STEEL, 8),
            mane=SLATE,
        ),
    ]
