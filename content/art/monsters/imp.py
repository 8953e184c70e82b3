"""A pot-bellied little devil with wings, hooves and a barbed tail."""
from kit import arms
from kit.figure import ball, cel, dot, line, put, scatter, shades, tube
from kit.ornaments import (SNOW, antler, bat_wing, crown, crystal, flame, flower, gem, horn, leaf, ram_horn, spike, sun,
                           toadstool, wing)
from kit.palette import (BLUE, BONE, BRASS, FOREST, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SHADOW, SLATE, STEEL,
                         TEAL, WOOD, YELLOW)
from kit.svg import fill

from . import rigs
from .features import BRONZE, CHAR, DUSK, IRISES, TOXIC, bubbles, expressions, eyes, maw, ruff, slash, smirk

HEAD = "M-54 -52C-56 -90 -26 -104 4 -104C38 -104 60 -86 60 -52Q60 -14 18 6Q-50 -4 -54 -52Z"
RIG = rigs.biped(
    ((-16, -46), (14, -46)), (2, -102), ((-26, -94), (22, -92)), (66, -72), 140, size=1.18, weapon_turn=-17, pace=0.5
)


def _skin(theme, hide, fur, horns, wings, weapon_head, barb, shaft=SLATE, costume=""):
    ear = cel("M0 -10Q-18 -14 -30 -34Q-38 6 0 14Z", hide, line("M-24 -16Q-20 0 -6 4", hide.dark))
    forelock = cel("M-14 -98Q-12 -118 8 -126Q4 -114 24 -116L22 -98Q14 -84 10 -76Q0 -90 -14 -98Z", fur)
    tail = tube("M-20 -54C-40 -30 -62 -18 -80 -34", hide, 7) + put(-78, -32, barb, turn=-48)
    belly = cel(
        "M-20 -108L22 -108Q42 -76 30 -48Q0 -32 -30 -48Q-40 -76 -20 -108Z",
        hide,
        dot(8, -68, 19, hide.light, 22),
        line("M8 -60L11 -58", hide.dark),
    )
    leg = cel("M-30 -52Q-16 -62 -2 -50Q4 -32 -10 -22L-8 -12L-24 -12L-28 -24L-36 -26Z", fur) + cel(
        "M-25 -14L-7 -14L-1 0L-27 0Z", CHAR, line("M-11 -8L-11 0", INK, 2)
    )
    cheeks = dot(-20, -28, 10, PINK.base, 6, 0.5) + line("M25 -34L28 -31", hide.dark)
    return {
        "head": put(54, -48, ear, flip=True, size=0.7)
        + cel(HEAD, hide, cheeks)
        + forelock
        + horns
        + put(-46, -44, ear),
        "back": tail + put(-30, -84, wings, turn=-2, size=1.3),
        "body": belly + costume,
        "leg": leg,
        "arm": tube("M-26 -94Q-50 -82 -36 -66", hide, 11) + ball(-33, -64, 10, hide),
        "trail": slash(160, -100),
        "far_arm": tube("M22 -92Q42 -74 62 -73", hide, 11),
        "weapon": arms.staff(weapon_head, shaft, BRASS, 88) + ball(0, 0, 10, hide),
        **expressions(
            lambda slant: eyes(0, -52, 41, IRISES[theme], slant, 0.8), smirk(20, -22, 0.75), maw(20, -24, 0.68, 30), 6
        ),
    }


def pair(ornament, size=1, turn=15):
    return put(42, -90, ornament, flip=True, size=size * 0.85, turn=-turn) + put(
        -28, -88, ornament, size=size, turn=turn
    )


def skins():
    barb = put(0, 0, spike(CHAR), size=0.9)
    return [
        _skin(
            0,
            shades("#f0ac72"),
            WOOD,
            pair(antler(BONE), 0.9, 0) + put(-34, -84, flower(PINK)),
            scatter(leaf(), (0, 0, -45, 1.3), (0, 4, -95, 1.1)),
            put(0, 0, flower(YELLOW, ORANGE), size=1.8),
            leaf(),
            WOOD,
            scatter(leaf(GREEN), (-20, -56, 200, 0.55), (22, -56, 160, 0.55), (2, -54, 180, 0.65)),
        ),
        _skin(
            1,
            shades("#8fb84a"),
            FOREST,
            put(34, -92, toadstool(PURPLE), turn=22, size=1.2) + put(-22, -90, toadstool(PURPLE), turn=-18, size=1.9),
            bat_wing(PURPLE),
            cel("M-6 -24L6 -24L6 -12C28 -2 22 20 0 20C-22 20 -28 -2 -6 -12Z", TOXIC) + bubbles(TOXIC, (6, -38, 0, 0.6)),
            bubbles(PURPLE, (0, -6)),
            WOOD,
        ),
        _skin(
            2,
            BRONZE,
            TEAL,
            pair(ram_horn(BRASS), 0.95, 0) + put(20, -76, gem(TEAL)),
            wing(BRASS),
            sun(BRASS, TEAL),
            horn(BRASS),
            BRASS,
            tube("M-22 -100Q4 -80 26 -100", BRASS, 7),
        ),
        _skin(
            3,
            shades("#8ccaf0"),
            SNOW,
            pair(crystal(ICE), 1.2, -20),
            scatter(crystal(ICE), (0, 0, -35, 1.2), (0, 0, -65, 1.3), (0, 0, -100)),
            arms.spear_head(ICE),
            put(0, 0, crystal(BLUE), size=0.6),
            STEEL,
            ruff(0, -98, 30, 10),
        ),
        _skin(
            4, RED, CHAR, pair(horn(BONE), 1.1), bat_wing(CHAR), arms.trident_head(ORANGE), put(0, 0, flame(), size=0.7)
        ),
        _skin(
            5,
            DUSK,
            SHADOW,
            pair(horn(PINK), 1.3, -5) + put(8, -106, crown(BRASS, PINK), size=0.85),
            put(0, 8, bat_wing(SHADOW), turn=-35, size=0.8) + bat_wing(PINK),
            put(0, 0, arms.scythe_head(), size=0.8),
            barb,
            costume=cel("M-26 -108L28 -108L20 -84L6 -94L-14 -82Z", RED)
            + fill("M6 -96L12 -88L6 -80L0 -88Z", BRASS.base),
        ),
    ]
