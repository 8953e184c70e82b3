"""A grumpy toadstool on stubby feet; every skin has a cap of another shape."""
from kit import arms
from kit.figure import WHITE, ball, cel, dot, flat, line, put, scatter, shades, star, tube
from kit.ornaments import SNOW, crescent, crown, crystal, crystals, flame, flower, leaf, orb, skull, spike, toadstool
from kit.palette import (BLUE, BONE, BRASS, FOREST, ICE, INK, ORANGE, PARCHMENT, PINK, PURPLE, RED, SLATE, STEEL, TEAL,
                         WOOD, YELLOW)
from kit.svg import ellipse, fill

from . import rigs
from .features import (BRONZE, CHAR, DUSK, IRISES, SAND, TOXIC, bubbles, cracks, drape, expressions, eyes, fang, maw,
                       ruff, slash)

STEM = "M-50 -190C-56 -130 -88 -90 -78 -48Q-70 -12 0 -12Q74 -12 80 -50C88 -92 60 -130 54 -190Z"
CAPS = {
    "dome": "M-136 -170C-140 -310 130 -320 136 -184Q120 -170 70 -182Q0 -192 -70 -170Q-120 -154 -136 -170Z",
    "drooping": "M-122 -140C-124 -230 -70 -300 0 -304C74 -300 122 -230 122 -160Q110 -140 100 -172Q84 -160 74 -184Q50 -164 36 -186Q0 -176 -30 -182Q-44 -150 -60 -174Q-76 -126 -92 -160Q-108 -112 -122 -140Z",
    "brimmed": "M-152 -196Q-110 -214 -62 -214C-56 -300 54 -304 62 -218Q112 -222 150 -210Q130 -178 0 -180Q-124 -164 -152 -196Z",
    "cone": "M-126 -164Q-70 -220 -8 -318Q66 -226 128 -180Q0 -194 -126 -164Z",
    "crater": "M-134 -170Q-76 -210 -54 -272Q0 -258 52 -276Q76 -216 134 -184Q0 -194 -134 -170Z",
    "curled": "M-136 -172Q-70 -200 -50 -262Q-76 -270 -98 -250C-96 -320 -10 -330 30 -280Q66 -214 138 -186Q0 -192 -136 -172Z",
}
RIG = rigs.blob((0, -180), (60, -92), 210)


def spots(color):
    return scatter(
        dot(0, 0, 22, color, 16),
        (-74, -222, -35),
        (4, -254, 0, 1.2),
        (82, -226, 30),
        (-18, -206, 0, 0.55),
        (42, -206, 0, 0.5),
        (-112, -186, -40, 0.5),
    )


def _skin(theme, flesh, cap, held, costume=""):
    feet = scatter(cel("M-26 0Q-28 -28 0 -28Q30 -26 32 0Q0 6 -26 0Z", flesh), (36, -2), (-36, 0))
    near_arm = cel("M-58 -96Q-96 -92 -102 -58Q-92 -42 -80 -54Q-74 -68 -58 -72", flesh)
    gills = cel(
        ellipse(0, -178, 104, 22),
        shades(flesh.dark),
        line("M-50 -160L-84 -176M-60 -170L-96 -182M56 -162L86 -178", INK, 2, 0.5),
    )
    stem = cel(
        STEM,
        flesh,
        dot(0, -186, 80, INK, 30, 0.2),
        dot(-30, -92, 13, PINK.base, 7, 0.45),
        line("M-56 -50L-52 -34M-42 -44L-40 -30", flesh.dark),
    )
    pout = scatter(fang(), (12, -78, 180), (40, -78, 180)) + line("M2 -74Q26 -84 50 -74", INK, 4)
    return {
        "body": feet + gills + stem + costume + near_arm,
        "hat": cap,
        "trail": slash(180, -110),
        "arm": tube("M60 -92L108 -74", flesh, 22) + put(112, -72, held, turn=20, size=0.85) + ball(112, -72, 14, flesh),
        **expressions(lambda slant: eyes(-4, -124, 52, IRISES[theme], slant), pout, maw(26, -88, 0.85), 7),
    }


def skins():
    sash = cel("M-80 -62Q0 -40 82 -64L78 -42Q0 -20 -78 -42Z", TEAL) + ball(28, -42, 12, BRASS)
    zigzag = line("M-64 -226L-44 -242L-22 -226L0 -244L22 -228L44 -244L64 -228", TEAL.base, 9) + line(
        "M-150 -194Q0 -170 150 -206", RED.base, 8
    )
    icicles = scatter(crystal(ICE), (-104, -172, 180, 0.8), (-76, -176, 180, 0.55), (108, -184, 180, 0.65))
    stars = "".join(
        fill(star(x, y, size), YELLOW.light) for x, y, size in ((-66, -202, 10), (74, -204, 9), (-20, -284, 9))
    )
    return [
        _skin(
            0,
            PARCHMENT,
            cel(CAPS["dome"], RED, spots(BONE.light))
            + put(-46, -266, leaf(), turn=-40)
            + put(-40, -268, flower(YELLOW, ORANGE), size=1.3),
            arms.club(),
        ),
        _skin(
            1,
            shades("#c9d6a0"),
            cel(CAPS["drooping"], PURPLE, spots(TOXIC.base))
            + scatter(toadstool(TOXIC), (-70, -270, -40, 1.3), (-94, -236, -62, 0.9))
            + bubbles(TOXIC, (84, -294), (112, -262, 0, 0.7)),
            arms.staff(skull(), FOREST, TOXIC, 60),
        ),
        _skin(
            2,
            SAND,
            scatter(spike(), (-44, -256, -50, 0.9), (0, -280, 0, 1.1), (44, -260, 50, 0.9))
            + cel(CAPS["brimmed"], BRONZE, zigzag),
            arms.sword("curved", BRASS, WOOD, TEAL),
            sash,
        ),
        _skin(
            3,
            SNOW,
            icicles
            + cel(
                CAPS["cone"],
                BLUE,
                fill("M-90 -240L-50 -226L-30 -248L-4 -224L22 -250L50 -230L90 -250L0 -340Z", WHITE),
                line("M-126 -166Q0 -196 128 -182", WHITE, 18),
            )
            + put(-72, -218, crystals(ICE), turn=-45, size=0.9),
            arms.axe(ICE, STEEL),
            ruff(0, -46, 76, 13, ICE),
        ),
        _skin(
            4,
            shades("#f2a878"),
            put(0, -258, flame(), size=1.5)
            + cel(
                CAPS["crater"],
                CHAR,
                cracks("M-40 -250L-54 -214L-92 -190M-54 -214L-30 -190M44 -250L52 -216L90 -196", ORANGE),
            )
            + put(0, -266, drape(ORANGE, 56)),
            arms.staff(put(0, 16, flame()), SLATE, BRASS, 50),
        ),
        _skin(
            5,
            shades("#d9c8ee"),
            cel(CAPS["curled"], DUSK, stars, line("M-136 -174Q0 -194 138 -188", BRASS.base, 14))
            + put(8, -204, crown(BRASS, PINK), size=1.5, turn=-3)
            + put(-100, -236, orb(PINK, 13)),
            arms.staff(crescent(), SLATE, PINK, 56),
            cel("M-80 -66Q0 -44 82 -68L80 -26L50 -34L28 -12L0 -30L-30 -12L-52 -32L-80 -24Z", PURPLE)
            + flat(star(28, -44, 13), BRASS.base),
        ),
    ]
