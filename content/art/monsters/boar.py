"""A barrel of a boar with a bristling back and great tusks."""
from kit.figure import ball, cel, dot, flat, line, put, scatter, shades, tube
from kit.ornaments import (SNOW, crown, crystal, crystals, flame, flower, gem, horn, leaf, plume, ram_horn, skull,
                           spike, toadstool)
from kit.palette import (BLUE, BONE, BRASS, FOREST, ICE, INK, LEATHER, ORANGE, PINK, PURPLE, RED, SHADOW, STEEL, TEAL,
                         WOOD, YELLOW)
from kit.svg import ellipse, fill

from . import rigs
from .features import (BRONZE, CHAR, DUSK, IRISES, MOSS, SAND, TOXIC, barding, bubbles, cracks, drape, expressions,
                       eyes, helm, maw, ruff, slash)

BODY = "M-136 -110C-136 -180 -70 -216 0 -214C70 -210 100 -160 92 -100Q80 -44 10 -44L-10 -36L-24 -46L-44 -38L-56 -48Q-136 -46 -136 -110Z"
BRISTLES = "M-128 -146L-146 -176L-116 -178L-124 -212L-90 -204L-88 -242L-58 -222L-44 -260L-20 -230L4 -262L18 -226L50 -242L50 -190L-60 -150Z"
HEAD = (
    "M-56 -44C-44 -92 30 -98 58 -54Q70 -34 92 -24L92 30Q56 62 0 58L-20 64L-26 50L-50 50L-48 32L-68 22Q-64 -10 -56 -44Z"
)
SNOUT = shades("#ee9c94")
RIG = rigs.beast((56, -122), (-130, -124), (20, -66), (-90, -66), 300, stride=22, size=0.98)


def leg(x, hide):
    return put(
        x,
        0,
        cel("M-28 -80Q-30 -44 -16 -18L16 -18Q28 -48 26 -80", hide),
        cel("M-17 -20L17 -20L23 0L-18 0Z", CHAR, line("M6 -11L7 0", INK)),
    )


def _skin(theme, hide, bristles, tusk, hat="", load="", marks="", tusk_size=1):
    ear = cel("M8 10Q-26 10 -36 -34Q4 -34 20 -6Z", hide, fill("M4 2Q-16 0 -24 -24Q0 -20 10 -4Z", SNOUT.dark))
    snout = put(88, 2, cel(ellipse(0, 0, 23, 29), SNOUT, dot(-7, 0, 4.5, INK, 9), dot(10, 0, 4, INK, 8)))
    tusks = put(44, 42, horn(tusk), turn=8, size=tusk_size * 0.95)
    head = (
        put(38, -68, ear, flip=True, size=0.8, turn=-20)
        + put(92, 26, horn(tusk), flip=True, size=tusk_size * 0.9)
        + cel(HEAD, hide, line("M54 -20Q48 -8 52 4M64 -22Q58 -10 60 0", hide.dark))
        + snout
        + hat
        + put(-42, -52, ear)
    )
    coat = line("M-104 -130L-94 -118M-88 -140L-78 -126M-70 -84L-60 -72M-54 -90L-44 -78", hide.dark)
    return {
        "body": bristles + cel(BODY, hide, coat, marks) + load,
        "head": head,
        "fore": leg(20, hide),
        "hind": leg(-90, hide),
        "trail": slash(200, -110),
        "tail": tube("M-130 -124C-166 -118 -164 -154 -148 -146Q-142 -130 -166 -128", hide, 6),
        **expressions(
            lambda slant: eyes(0, -34, 44, IRISES[theme], slant, 0.74),
            line("M14 30Q44 48 74 36", INK, 4) + tusks,
            maw(50, 36, 0.8, 28) + tusks,
            10,
        ),
    }


def ridge(ornament, size=1):
    return scatter(
        ornament,
        (-116, -158, -55, size * 0.8),
        (-88, -186, -36, size),
        (-50, -202, -18, size * 1.15),
        (-6, -208, 0, size),
    )


def skins():
    return [
        _skin(
            0,
            shades("#a86a3e"),
            cel(BRISTLES, LEATHER),
            BONE,
            put(-6, -80, leaf(), turn=20, size=0.7) + put(-8, -78, flower(YELLOW, ORANGE)),
            marks=line("M-124 -150Q-80 -190 -20 -184M-130 -112Q-80 -154 -20 -148", SAND.base, 8, 0.7),
        ),
        _skin(
            1,
            shades("#78805a"),
            ridge(toadstool(PURPLE), 1.7),
            TOXIC,
            put(4, -74, drape(MOSS, 42)),
            put(-56, -190, drape(FOREST, 62), turn=-18) + bubbles(TOXIC, (44, -246), (66, -226, 0, 0.6)),
        ),
        _skin(
            2,
            SAND,
            ridge(spike(BRASS), 1.4),
            BRASS,
            put(2, -96, plume(TEAL), size=0.8) + put(4, -60, helm(BRONZE, BRASS), size=0.92, turn=6),
            put(-62, -196, barding(BRONZE, BRASS, ball(0, 0, 12, TEAL)), size=1.3, turn=-12),
        ),
        _skin(
            3,
            shades("#c4d8ee"),
            ridge(crystals(BLUE), 1.05),
            ICE,
            ruff(2, -72, 42, 16) + put(44, -52, crystal(ICE), turn=35, size=0.9),
            put(-56, -184, drape(SNOW, 74), turn=-18),
            tusk_size=1.25,
        ),
        _skin(
            4,
            CHAR,
            ridge(flame(), 1.45),
            ORANGE,
            put(10, -74, flame(RED, ORANGE), size=0.8) + tube(ellipse(90, 34, 11), BRASS, 4),
            marks=cracks("M-120 -150L-86 -140L-70 -104L-96 -84M-86 -140L-56 -170L-24 -160", YELLOW),
        ),
        _skin(
            5,
            DUSK,
            put(
                -70,
                -180,
                tube("M0 0L0 -120", WOOD, 6),
                flat("M0 -118L-66 -110L-48 -94L-66 -76L0 -76Z", RED.base),
                put(-24, -97, skull(), size=0.7),
            )
            + cel(BRISTLES, SHADOW),
            STEEL,
            put(10, -76, crown(BRASS, PINK), size=1.15, turn=8) + put(-40, -20, ram_horn(BRASS), size=0.9),
            put(-66, -190, barding(RED, BRASS, gem(PINK, 1.5)), size=1.25, turn=-12),
        ),
    ]
