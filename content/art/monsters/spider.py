"""A plump spider; its abdomen is the rig's tail, and its legs move in pairs."""
from kit.figure import WHITE, ball, cel, dot, line, put, scatter, star, tube, tufts
from kit.ornaments import (SNOW, crescent, crown, crystal, crystals, flame, flower, gem, horn, leaf, skull, spike,
                           toadstool)
from kit.palette import (BLUE, BONE, BRASS, FOREST, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL, WOOD,
                         YELLOW)
from kit.svg import fill

from . import rigs
from .features import (BRONZE, CHAR, DUSK, IRISES, SAND, TOXIC, bubbles, cracks, drape, expressions, eyes, helm, maw,
                       slash)

ABDOMEN = "M4 -130C10 -220 -50 -256 -104 -238C-156 -218 -166 -150 -136 -112C-100 -70 -14 -76 4 -130Z"
RIG = rigs.beast((64, -112), (-10, -116), (30, -76), (-10, -76), 320, stride=11, size=0.97)


def leg(hip, knee, foot, shell, band):
    (hip_x, hip_y), (knee_x, knee_y) = hip, knee
    out = 1 if foot > hip_x else -1
    shin = cel(
        f"M{knee_x - 10} {knee_y}L{knee_x + 10} {knee_y}Q{foot + 10 + out * 8} {knee_y / 2} {foot} 0Q{foot - 12 + out * 4} {knee_y / 2} {knee_x - 10} {knee_y}Z",
        shell,
        line(f"M{foot - 30} {knee_y / 2}L{foot + 30} {knee_y / 2}", band.base, 9),
    )
    return tube(f"M{hip_x} {hip_y}L{knee_x} {knee_y}", shell, 13) + shin + ball(knee_x, knee_y, 11, band)


def _skin(theme, shell, band, abdomen, hat):
    small_eyes = scatter(
        ball(0, 0, 7, IRISES[theme], dot(-2, -2, 2, WHITE)), (-28, -28), (-6, -44), (26, -46, 0, 0.9), (50, -36, 0, 0.8)
    )
    mandible = cel("M-9 0Q-14 24 8 36Q4 16 10 0Z", BONE)

    def jaws(spread):
        return put(0, 34, mandible, turn=spread) + put(44, 32, mandible, flip=True, turn=-spread)

    return {
        "tail": abdomen,
        "body": ball(10, -94, 52, shell, tall=34),
        "trail": slash(180, -100),
        "head": cel(tufts(4, -4, 66, 58, 18, 0.3), shell) + small_eyes + hat,
        "hind": leg((-16, -80), (-104, -104), -146, shell, band) + leg((-6, -74), (-58, -84), -84, shell, band),
        "fore": leg((20, -70), (-4, -66), -14, shell, band) + leg((40, -70), (100, -64), 116, shell, band),
        **expressions(
            lambda slant: eyes(-4, -2, 46, IRISES[theme], slant, 0.92),
            line("M10 32Q22 40 34 31", INK, 3.5) + jaws(0),
            maw(22, 28, 0.6) + jaws(32),
            5,
        ),
    }


def around(ornament, size=1):
    return scatter(
        ornament,
        (-144, -180, -72, size * 0.8),
        (-114, -226, -34, size),
        (-66, -238, 4, size * 1.1),
        (-22, -212, 42, size * 0.8),
    )


def skins():
    spots = scatter(
        dot(0, 0, 15, YELLOW.light),
        (-110, -190),
        (-62, -204, 0, 1.2),
        (-78, -146),
        (-124, -140, 0, 0.7),
        (-30, -160, 0, 0.8),
    )
    sting = (
        scatter(
            ball(0, 0, 28, BRONZE), (-120, -150), (-136, -190, 0, 0.92), (-128, -228, 0, 0.85), (-102, -256, 0, 0.78)
        )
        + put(-62, -262, horn(TEAL), turn=140, size=1.1)
        + ball(-70, -266, 21, BRASS)
        + cel(
            "M4 -120C0 -190 -120 -196 -130 -124C-110 -76 -14 -76 4 -120Z",
            BRONZE,
            line("M-36 -180Q-52 -130 -36 -80M-82 -180Q-98 -130 -82 -80", BRASS.base, 8),
        )
    )
    hourglass = fill("M-104 -206L-50 -206L-72 -168L-50 -128L-104 -128L-82 -168Z", PINK.base)
    return [
        _skin(
            0,
            WOOD,
            YELLOW,
            put(-80, -236, leaf(), turn=-30) + cel(ABDOMEN, GREEN, spots) + put(-70, -238, flower(PINK), size=1.6),
            "",
        ),
        _skin(
            1,
            FOREST,
            TOXIC,
            around(toadstool(TOXIC), 1.2)
            + cel(ABDOMEN, PURPLE)
            + put(-80, -164, skull(TOXIC), size=2.4, turn=-12)
            + bubbles(TOXIC, (20, -240, 0, 0.8)),
            put(2, -58, drape(TOXIC, 30)),
        ),
        _skin(2, SAND, TEAL, sting, put(4, -52, helm(BRONZE, BRASS), size=0.85) + put(4, -88, spike(BRASS))),
        _skin(
            3,
            BLUE,
            SNOW,
            around(crystal(ICE), 1.3) + cel(ABDOMEN, ICE, fill(star(-78, -164, 48, 6, 0.34), WHITE)),
            put(4, -58, crystals(ICE), size=0.85),
        ),
        _skin(
            4,
            RED,
            CHAR,
            around(flame(), 1.2)
            + cel(
                ABDOMEN,
                CHAR,
                cracks(
                    "M-150 -170L-104 -160L-84 -200L-90 -240M-104 -160L-76 -120L-84 -86M-84 -200L-40 -176L-6 -186M-40 -176L-46 -130",
                    ORANGE,
                ),
            ),
            put(-34, -46, horn(CHAR), size=0.85, turn=10) + put(46, -48, horn(CHAR), flip=True, size=0.75, turn=-10),
        ),
        _skin(
            5,
            DUSK,
            BRASS,
            around(spike(BRASS), 1.4)
            + cel(ABDOMEN, SHADOW, hourglass, line(ABDOMEN, BRASS.base, 12))
            + put(-77, -168, gem(YELLOW, 1.3))
            + put(-140, -256, crescent(PINK), size=0.6),
            put(8, -60, crown(BRASS, PINK), size=1.3, turn=4),
        ),
    ]
