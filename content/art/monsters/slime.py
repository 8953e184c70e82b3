"""A glossy blob that wears whatever it has rolled through."""
from kit import arms
from kit.figure import WHITE, cel, dot, line, put, scatter, tube
from kit.ornaments import SNOW, crown, crystal, crystals, flame, flower, horn, leaf, plume, skull, sparkle, toadstool
from kit.palette import BRASS, FOREST, GREEN, ICE, ORANGE, PINK, PURPLE, RED, WOOD, YELLOW
from kit.svg import fill

from . import rigs
from .features import (BRONZE, CHAR, DUSK, IRISES, SAND, TOXIC, bubbles, cracks, drape, expressions, eyes, helm, maw,
                       ruff, slash, smirk)

PUDDLE = "Q152 -18 134 -6Q110 6 84 0Q0 14 -84 0Q-120 8 -140 -4Q-152 -18 -128 -32Z"
DROP = (
    "M-128 -32C-136 -112 -84 -176 -24 -194Q-8 -202 -14 -226C20 -222 30 -200 46 -188C104 -160 134 -100 128 -34" + PUDDLE
)
DOME = "M-128 -32C-134 -130 -78 -200 2 -200C84 -200 134 -124 128 -34" + PUDDLE
LUMPY = (
    "M-128 -32Q-146 -84 -112 -112Q-118 -168 -64 -178Q-36 -220 16 -200Q72 -208 88 -160Q132 -140 122 -86Q134 -60 128 -34"
    + PUDDLE
)
CUBE = "M-128 -32L-118 -164Q-116 -196 -82 -198L84 -198Q116 -196 118 -164L128 -34" + PUDDLE
RIG = rigs.blob((0, -190), (100, -80), 300)


def _skin(theme, form, color, hat, *marks, arm=""):
    gloss = line("M-96 -104Q-86 -146 -48 -166", WHITE, 11, 0.75) + dot(-101, -80, 6, WHITE, opacity=0.75)
    depths = fill("M-140 -50Q-60 -16 20 -30Q90 -40 140 -62L150 20L-150 20Z", color.dark, 0.45) + scatter(
        dot(0, 0, 8, color.light, opacity=0.7), (-70, -44), (-48, -28, 0, 0.6), (100, -36, 0, 0.7)
    )
    cheeks = dot(-30, -70, 15, PINK.base, 8, 0.45) + dot(102, -72, 10, PINK.base, 7, 0.45)
    return {
        "body": cel(form, color, depths, *marks, gloss, cheeks),
        "hat": hat,
        "arm": arm,
        "trail": slash(170, -100),
        **expressions(
            lambda slant: eyes(2, -108, 72, IRISES[theme], slant, 1.25), smirk(40, -64), maw(40, -68, 1.1), 2 + theme
        ),
    }


def skins():
    sprout = (
        tube("M-6 -218Q-10 -236 -2 -248", FOREST, 6)
        + scatter(leaf(), (-3, -244, -65, 1.2), (-3, -244, 50, 1.4))
        + put(-62, -170, flower(PINK), size=1.7)
    )
    fungus = (
        put(-4, -192, drape(TOXIC, 66))
        + scatter(toadstool(RED), (-34, -204, -18, 1.9), (16, -208, 14, 1.3))
        + bubbles(TOXIC, (80, -216), (100, -246, 0, 0.7), (-104, -190, 0, 0.8))
    )
    crust = cracks("M-126 -70L-90 -60L-76 -30M-90 -60L-64 -86M130 -44L96 -30L80 -6", YELLOW)
    volcano = (
        scatter(flame(RED, ORANGE), (-34, -196, -18, 1.3), (38, -198, 16, 1.2))
        + put(2, -200, flame(), size=1.9)
        + put(0, -180, drape(CHAR, 76))
        + put(-70, -170, horn(CHAR), size=1.2)
        + put(72, -170, horn(CHAR), flip=True)
    )
    return [
        _skin(0, DROP, GREEN, sprout),
        _skin(1, LUMPY, PURPLE, fungus, put(-74, -66, skull(PURPLE._replace(base=PURPLE.light)), turn=-20, size=1.4)),
        _skin(
            2,
            DOME,
            SAND,
            put(-4, -230, plume(RED), size=1.2) + put(2, -170, helm(BRONZE, BRASS), size=1.55, turn=-3),
            arm=put(132, -74, arms.staff(arms.spear_head(BRASS), WOOD, RED, 110), turn=6, size=1.15),
        ),
        _skin(
            3,
            CUBE,
            ICE,
            put(-10, -200, crystals(ICE), size=1.8)
            + put(-84, -190, crystal(ICE), turn=-28, size=1.2)
            + put(-34, -192, drape(SNOW, 66))
            + put(58, -194, drape(SNOW, 52)),
        ),
        _skin(4, DOME, ORANGE, volcano, crust),
        _skin(
            5,
            DOME,
            DUSK,
            cel("M-44 -206C-56 -280 60 -280 48 -206Z", RED) + put(2, -204, crown(), size=2) + ruff(2, -194, 68, 13),
            scatter(sparkle(YELLOW.light), (-70, -70), (-44, -130, 0, 0.7), (60, -160)),
            arm=put(134, -70, arms.staff(put(0, 18, crystals(PINK)), BRASS), turn=8, size=1.1),
        ),
    ]
