"""A drifting sheet with hollow eyes; its arms are the rig's wings."""
from kit import arms
from kit.figure import WHITE, cel, dot, line, put, scatter, shades, tube
from kit.ornaments import SNOW, crown, crystal, crystals, feather, flame, flower, gem, horn, leaf, orb, skull, toadstool
from kit.palette import (BLUE, BRASS, FOREST, ICE, ORANGE, PARCHMENT, PINK, PURPLE, RED, SHADOW, SLATE, STEEL, TEAL,
                         WOOD, YELLOW)
from kit.svg import ellipse, glow

from . import rigs
from .features import CHAR, DUSK, LIGHTS, SAND, TOXIC, bubbles, expressions, eyes, maw, ruff, slash, socket

CROWN_OF_HEAD = "M-76 -190C-80 -296 86 -300 84 -190"
SHEETS = {
    "wisp": "C84 -110 50 -52 -20 -42Q-84 -34 -122 -78Q-88 -70 -76 -92Q-68 -130 -76 -190Z",
    "frilled": "Q82 -120 88 -64Q70 -40 52 -62Q30 -30 8 -58Q-16 -28 -38 -58Q-70 -34 -104 -56Q-72 -100 -76 -190Z",
    "torn": "Q84 -120 70 -60L50 -82L30 -34L8 -72L-24 -28L-36 -70L-78 -40L-74 -78L-112 -70Q-72 -116 -76 -190Z",
}
RIG = rigs.flyer((0, -160), (4, -200), ((-60, -150), (68, -150)), (-70, -90), 170, beat=9)


def lantern(light):
    return (
        tube("M0 0L0 16", SLATE, 3)
        + glow(0, 44, 48, light.light, 0.8)
        + cel("M-16 26L16 26L20 62L-20 62Z", light, dot(0, 46, 7, WHITE, 10))
        + cel("M-22 28L0 12L22 28Z", SLATE)
        + tube("M-20 64L20 64", SLATE, 5)
    )


def _skin(theme, sheet, cut, hat, held, marks="", costume="", wisps=""):
    folds = (
        line("M-44 -130Q-42 -100 -54 -76M52 -124Q50 -102 42 -88", sheet.dark, 3, 0.7)
        + dot(-28, -172, 13, PINK.base, 7, 0.45)
        + line("M-54 -222Q-44 -248 -18 -256", WHITE, 7, 0.7)
    )
    return {
        "body": cel(CROWN_OF_HEAD + SHEETS[cut], sheet, folds, marks) + costume,
        "head": hat,
        "tail": wisps,
        "trail": slash(190, 20),
        "wing": cel("M-56 -174Q-104 -176 -126 -134Q-116 -122 -106 -132Q-102 -116 -90 -128Q-76 -122 -56 -130Z", sheet),
        "far_wing": put(122, -146, held) + cel("M64 -174Q104 -176 132 -156Q140 -138 120 -134Q94 -124 64 -130Z", sheet),
        **expressions(
            lambda slant: eyes(-4, -2, 52, LIGHTS[theme], slant, 1.05, socket),
            maw(24, 36, 0.7, 20),
            maw(24, 34, 0.95, 46),
            1 + theme,
        ),
    }


def skins():
    wreath = (
        scatter(leaf(), (-62, -42, -80, 0.8), (60, -46, 75, 0.7))
        + scatter(flower(PINK), (-52, -46, 0, 1.4), (14, -68, 0, 1.5))
        + scatter(flower(YELLOW, ORANGE), (-20, -64, 0, 1.2), (48, -54, 0, 1.2))
    )
    witch_hat = (
        cel("M-100 -28C-80 -66 60 -84 98 -48Q0 -56 -100 -28Z", FOREST)
        + cel(
            "M-52 -52Q-40 -90 -28 -104Q-50 -108 -68 -92Q-56 -136 -8 -132Q26 -114 52 -62Q0 -50 -52 -52Z",
            FOREST,
            line("M-54 -60Q0 -58 54 -70", PURPLE.base, 14),
        )
        + put(52, -60, toadstool(RED), turn=25)
    )
    turban = (
        cel(
            "M-82 -24C-106 -120 96 -128 82 -34Q44 -34 24 -48Q-20 -26 -82 -24Z",
            TEAL,
            line("M24 -48Q-10 -84 -60 -84M24 -48Q-30 -50 -84 -54M24 -48Q46 -74 40 -100", TEAL.dark),
        )
        + put(24, -60, feather(RED))
        + put(24, -54, gem(BRASS, 1.8))
    )
    wraps = line("M-80 -132L86 -112M-84 -100L70 -132M-90 -80L60 -86", PARCHMENT.light, 10)
    blaze = (
        scatter(flame(RED, ORANGE), (-42, -44, -30, 1.2), (44, -48, 22, 1.1))
        + put(0, -56, flame(), size=1.5)
        + put(-62, -30, horn(CHAR))
        + put(68, -34, horn(CHAR), flip=True, size=0.85)
    )
    chain = scatter(
        tube(ellipse(0, 0, 11, 6), STEEL, 3),
        *((-66 + 20 * i, -128 + 11 * i - i * i * 1.5, 24 - 7 * i) for i in range(8))
    )
    opening = "M-50 70Q-66 -10 -36 -38Q20 -58 66 -36Q84 -16 82 30"
    hood = cel(
        opening + "Q104 -40 56 -76Q0 -100 -56 -74Q-84 -76 -110 -60Q-92 -46 -90 -20Q-98 40 -50 70Z",
        SHADOW,
        line(opening, BRASS.base, 11),
    ) + put(6, -78, crown(BRASS, PINK), size=1.2)
    return [
        _skin(0, SNOW, "frilled", wreath, lantern(YELLOW)),
        _skin(
            1,
            shades("#b5dc8a"),
            "torn",
            witch_hat,
            lantern(TOXIC),
            wisps=bubbles(TOXIC, (-126, -100), (-140, -70, 0, 0.6)),
        ),
        _skin(
            2,
            SAND,
            "wisp",
            turban,
            put(4, 0, arms.sword("curved", BRASS, WOOD, TEAL), turn=14),
            wraps,
            tube("M-72 -108Q0 -84 66 -112", RED, 12),
        ),
        _skin(
            3,
            ICE,
            "torn",
            scatter(
                crystal(BLUE),
                (-48, -46, -38),
                (54, -48, 36, 0.9),
                (-24, -60, -16, 1.2),
                (30, -62, 16, 1.2),
                (4, -64, 0, 1.5),
            )
            + tube("M-62 -40Q4 -78 68 -42", STEEL, 8),
            arms.staff(put(0, 18, crystals(ICE)), STEEL, BLUE, 64),
            costume=ruff(4, -122, 76, 13),
        ),
        _skin(
            4,
            shades("#ff9a56"),
            "wisp",
            blaze,
            put(8, -14, flame(RED, YELLOW), size=1.1),
            costume=chain,
            wisps=put(-112, -72, flame(), turn=-50, size=0.8),
        ),
        _skin(
            5,
            DUSK,
            "torn",
            hood,
            put(0, 0, arms.staff(put(0, 0, arms.scythe_head(), size=0.85), SLATE, BRASS, 110), turn=-4),
            costume=put(18, -112, skull(), size=1.1),
            wisps=put(-128, -104, orb(PINK, 9)),
        ),
    ]
