"""A long-eared, long-nosed raider in looted gear."""
from kit import arms
from kit.figure import ball, cel, dot, line, put, scatter, shades, tube
from kit.ornaments import SNOW, crown, feather, flame, gem, horn, leaf, orb, skull, sparkle
from kit.palette import (BLUE, BRASS, FOREST, ICE, INK, LEATHER, PARCHMENT, PINK, PURPLE, RED, SLATE, STEEL, TEAL, WOOD,
                         YELLOW)
from kit.svg import ellipse, fill

from . import rigs
from .features import BOG, BRONZE, IRISES, TOXIC, claws, expressions, eyes, helm, maw, ruff, slash, toothy_grin

HEAD = "M-52 -54C-54 -92 -24 -106 6 -106C40 -106 60 -86 60 -56Q68 -36 58 -18Q42 6 12 6C-26 4 -50 -18 -52 -54Z"
RIG = rigs.biped(
    ((-16, -44), (16, -44)), (4, -106), ((-28, -98), (24, -96)), (66, -72), 150, size=1.2, weapon_turn=-36, pace=0.55
)


def ear(hide):
    return cel(
        "M0 -14Q-30 -32 -66 -32Q-58 -14 -48 -6L-40 -10L-40 0Q-22 16 2 16Z",
        hide,
        fill("M-4 -4Q-26 -20 -50 -22Q-32 4 -4 8Z", PINK.dark, 0.5),
    )


def _skin(theme, hide, cloth, hat, weapon, costume="", back="", off_hand=""):
    belly = cel(
        "M-24 -112L26 -112Q44 -80 34 -48Q0 -34 -32 -48Q-42 -80 -24 -112Z", hide, dot(10, -74, 17, hide.light, 18, 0.6)
    )
    rags = (
        cel("M-35 -62Q0 -52 37 -62L40 -34L24 -40L14 -22L0 -38L-16 -28L-24 -40L-39 -34Z", cloth)
        + tube("M-24 -106L30 -62", LEATHER, 7)
        + tube("M-34 -60Q0 -50 36 -60", LEATHER, 7)
        + put(12, -55, skull(), size=0.55)
    )
    nose = cel("M24 -46Q50 -48 74 -28Q54 -20 28 -28", hide)
    head = put(52, -58, ear(hide), flip=True, size=0.66, turn=-12) + cel(
        HEAD, hide, dot(-26, -28, 3, hide.dark), dot(-33, -36, 2, hide.dark)
    )
    return {
        "head": head + hat + put(-44, -50, ear(hide)) + line(ellipse(-66, -34, 6), BRASS.base),
        "body": belly + rags + costume,
        "back": back,
        "leg": tube("M-16 -46Q-10 -28 -18 -12", hide, 14)
        + cel("M-30 0Q-30 -18 -14 -18Q4 -16 8 0Z", hide)
        + claws(0, -3, 0.6),
        "arm": tube("M-28 -98Q-48 -84 -42 -62", hide, 13)
        + ball(-41, -56, 12, hide)
        + put(-42, -58, off_hand, size=0.85),
        "far_arm": tube("M24 -96Q40 -74 62 -73", hide, 13),
        "weapon": weapon + ball(0, 0, 12, hide),
        "trail": slash(150, -110),
        **expressions(
            lambda slant: eyes(0, -54, 42, IRISES[theme], slant, 0.76),
            toothy_grin(16, -18, 0.9) + nose,
            maw(16, -22, 0.8, 28) + nose,
            8,
        ),
    }


def skins():
    mohawk = cel("M-30 -94L-46 -122L-20 -114L-20 -142L2 -120L16 -142L22 -116L42 -122L30 -98Q0 -88 -30 -94Z", RED)
    shaman = (
        scatter(feather(PURPLE), (-22, -98, -40), (24, -102, 22, 0.8))
        + put(0, -104, feather(TOXIC), turn=-8)
        + tube("M-48 -78Q6 -98 56 -80", WOOD, 8)
        + put(16, -96, skull(), size=1.3)
    )
    turban = cel(
        "M-56 -66C-74 -140 72 -146 62 -76Q34 -76 22 -86Q-10 -70 -56 -66Z",
        PARCHMENT,
        line("M22 -86Q-6 -110 -40 -112M22 -86Q-20 -86 -58 -90M22 -86Q36 -106 30 -126", PARCHMENT.dark),
    ) + put(22, -92, gem(TEAL, 1.3))
    horned = (
        put(46, -102, horn(), flip=True, size=0.8)
        + put(4, -84, helm(STEEL, STEEL))
        + ruff(4, -84, 56, 8)
        + put(-38, -104, horn())
    )
    goggles = (
        put(0, -100, flame(), size=1.05)
        + put(4, -82, helm(LEATHER, SLATE))
        + scatter(ball(0, 0, 15, BRASS, ball(0, 0, 9, YELLOW)), (2, -92), (36, -92, 0, 0.9))
    )
    bomb = (
        tube("M8 -48Q12 -64 24 -62", PARCHMENT, 3)
        + ball(0, -26, 27, SLATE, put(2, -24, skull(), size=0.8))
        + put(26, -62, flame(), size=0.4)
    )
    robe = cel(
        "M10 -112L-26 -114C-56 -90 -60 -50 -84 -14Q-30 0 24 -16Z", RED, line("M-84 -16Q-30 -2 24 -18", SNOW.base, 14)
    )
    return [
        _skin(0, shades("#7cc443"), LEATHER, mohawk, arms.club(WOOD, STEEL)),
        _skin(
            1,
            BOG,
            PURPLE,
            shaman,
            arms.staff(
                put(0, 4, orb(TOXIC)) + scatter(leaf(FOREST), (-2, 20, -70, 0.7), (2, 20, 70, 0.7)), WOOD, PURPLE, 80
            ),
        ),
        _skin(
            2,
            shades("#c9ab4e"),
            TEAL,
            turban,
            arms.sword("curved", BRASS, WOOD, TEAL),
            off_hand=arms.shield("round", BRONZE, BRASS, ball(0, 0, 8, TEAL)),
        ),
        _skin(
            3,
            shades("#7db8e0"),
            SNOW,
            horned,
            arms.axe(ICE),
            ruff(2, -102, 34, 12),
            off_hand=arms.shield("spiked", BLUE, ICE, put(0, 0, sparkle(), size=1.8)),
        ),
        _skin(
            4,
            shades("#e0664a"),
            SLATE,
            goggles,
            bomb,
            back=put(
                -46,
                -84,
                cel(
                    "M-20 -28Q0 -34 20 -28Q28 0 20 28Q0 34 -20 28Q-28 0 -20 -28Z",
                    WOOD,
                    line("M-26 -16L26 -16M-26 16L26 16", INK, 4),
                ),
                turn=-18,
            ),
        ),
        _skin(
            5,
            shades("#9a7cc8"),
            RED,
            put(2, -96, crown(), size=1.45, turn=-8),
            arms.hammer(BRASS, SLATE, PINK),
            ruff(2, -102, 36, 12) + put(12, -86, gem(PINK, 1.2)),
            robe,
        ),
    ]
