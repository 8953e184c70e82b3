"""A stout young dragon that hovers on wings a little too small for it."""
from kit.figure import WHITE, cel, dot, flat, line, put, scatter, shades, tube
from kit.ornaments import (SNOW, antler, bat_wing, crown, crystal, crystals, flame, flower, gem, horn, leaf, ram_horn,
                           spike, sun, toadstool, wing)
from kit.palette import (BLUE, BONE, BRASS, FOREST, GREEN, ICE, ORANGE, PARCHMENT, PINK, PURPLE, RED, SHADOW, TEAL,
                         WOOD, YELLOW, INK)
from kit.svg import fill

from . import rigs
from .features import BOG, BRONZE, CHAR, DUSK, IRISES, LIGHTS, THROAT, TOXIC, claws, expressions, eyes, fang

HEAD = "M-52 -40C-50 -88 20 -100 52 -62Q62 -48 78 -48Q92 -58 104 -46Q122 -20 106 4Q70 30 10 28C-34 28 -54 0 -52 -40Z"
BODY = "M-10 -204L50 -196Q52 -166 66 -136C88 -84 56 -44 0 -44C-56 -44 -78 -92 -54 -134Q-20 -166 -10 -204Z"
RIG = rigs.flyer((0, -130), (30, -206), ((-34, -146), (6, -166)), (-46, -80), 240, beat=15, spread=False)


def breath(light):
    return put(
        84,
        14,
        fill("M0 0C40 -20 70 -56 120 -40L104 -26L150 -18L122 0L146 26L104 26L114 48C66 52 40 16 0 0Z", light.base, 0.9),
        fill("M6 0Q60 -28 96 -14L80 0L98 16Q56 24 6 0Z", WHITE, 0.85),
        turn=6,
    )


def _skin(theme, scales, belly, wings, horns, spine, tail_tip, costume=""):
    plates = fill("M24 -200Q22 -160 6 -130C-10 -90 6 -50 30 -40L100 -60L70 -200Z", belly.base) + line(
        "M18 -156L60 -160M4 -128Q36 -120 72 -130M0 -100Q40 -90 78 -102M6 -72Q40 -64 70 -76", belly.dark
    )
    mottle = scatter(line("M-7 0Q0 8 7 0", scales.dark, 2.6), (-34, -122), (-20, -134), (-18, -116))

    def leg(x):
        return put(
            x,
            0,
            cel("M-22 -100C-50 -86 -42 -52 -20 -44L-24 -22Q0 -12 22 -22Q20 -36 6 -40Q26 -70 8 -94", scales),
            claws(10, -22, 0.75),
        )

    def arm(x, y):
        return put(x, y, tube("M0 0Q12 20 30 14", scales, 15), put(36, 16, claws(0, 0, 0.55), turn=70))

    body = (
        scatter(spine, (-16, -180, -66, 0.8), (-56, -122, -66, 0.8))
        + leg(52)
        + arm(52, -150)
        + cel(BODY, scales, plates, mottle)
        + leg(-18)
        + costume
        + arm(-2, -146)
    )
    tail = (
        scatter(spine, (-88, -84, -4, 0.7), (-116, -100, 34, 0.6))
        + put(-140, -132, tail_tip, turn=-12)
        + cel("M-40 -108Q-110 -62 -136 -140L-146 -136C-146 -60 -90 -40 -30 -56Z", scales)
    )
    head = (
        horns[0]
        + cel(
            HEAD,
            scales,
            fill("M-20 34Q0 0 40 6Q80 8 116 -8L116 40Z", belly.base),
            dot(94, -36, 4, INK, 6),
            dot(76, -32, 4.5, INK, 6),
            dot(-22, -8, 11, PINK.base, 6, 0.45),
        )
        + horns[1]
    )
    smile = scatter(fang(14), (44, 5), (86, 2, -8)) + line("M14 -6Q50 14 108 -6M10 -1L17 -10", INK, 4)
    roar = (
        cel("M6 2L96 30Q92 48 64 46Q18 42 6 2Z", belly)
        + flat("M12 -6Q56 8 108 -6L90 32Q34 34 12 -6Z", THROAT)
        + dot(58, 23, 19, PINK.base, 6)
        + scatter(fang(15), (40, 1), (66, 1, 0, 0.7), (92, -2), (80, 31, 180, 0.8))
    )
    return {
        "body": body,
        "tail": tail,
        "head": head,
        "wing": put(-36, -146, wings, size=1.95, turn=10),
        "trail": breath(LIGHTS[theme]),
        **expressions(lambda slant: eyes(0, -42, 42, IRISES[theme], slant, 0.82), smile, roar, 8),
    }


def horned(ornament, size=1, turn=0, extra=""):
    """The horn behind the head, and the one in front with anything else that is worn there."""
    return (
        put(24, -78, ornament, size=size * 0.85, turn=turn + 22),
        put(-24, -68, ornament, size=size, turn=turn) + extra,
    )


def skins():
    return [
        _skin(
            0,
            GREEN,
            PARCHMENT,
            bat_wing(FOREST),
            horned(antler(WOOD), 0.95, 0, put(-30, -66, flower(PINK), size=1.2)),
            leaf(FOREST),
            leaf(),
        ),
        _skin(
            1,
            BOG,
            TOXIC,
            bat_wing(PURPLE),
            horned(toadstool(PURPLE), 1.5, -20),
            toadstool(TOXIC),
            put(0, 0, spike(TOXIC), size=1.3),
        ),
        _skin(
            2,
            BRONZE,
            PARCHMENT,
            wing(TEAL),
            horned(ram_horn(BRASS), 1.1, 0, put(94, -50, spike(BRASS), turn=14)),
            spike(TEAL),
            put(0, -16, sun(BRASS, TEAL), size=0.8),
            tube("M-14 -176Q20 -154 56 -172", BRASS, 10),
        ),
        _skin(
            3,
            shades("#8fd0f2"),
            SNOW,
            scatter(crystal(ICE), (0, 0, -22, 1.15), (0, 0, -48, 1.35), (0, 2, -78, 1.2)),
            horned(crystal(SNOW), 1.3, -34, put(92, -50, crystal(SNOW), turn=12, size=0.6)),
            crystal(BLUE),
            crystals(ICE),
        ),
        _skin(4, RED, YELLOW, bat_wing(ORANGE), horned(horn(CHAR), 1.25), spike(CHAR), flame()),
        _skin(
            5,
            DUSK,
            PINK,
            bat_wing(SHADOW),
            horned(horn(BONE), 1.3, -22, put(14, -82, crown(BRASS, PINK), size=1.1, turn=6)),
            spike(BRASS),
            put(0, -12, gem(PINK, 2.2)),
            cel("M8 -172L58 -174L70 -130L40 -108L6 -130Z", BRASS) + put(40, -140, gem(PINK, 1.5)),
        ),
    ]
