"""Trinkets that dress heroes and monsters. Each grows upwards from its origin."""
from .figure import WHITE, ball, both_sides, cel, dot, flat, line, put, scatter, shades, star, tube
from .palette import BONE, BRASS, GREEN, INK, ORANGE, PARCHMENT, RED, YELLOW
from .svg import ellipse, fill, glow

SNOW = shades("#f4f1fa")


def gem(color, size=1):
    return put(
        0,
        0,
        flat("M0 -10L8 0L0 10L-8 0Z", color.base, 2.6),
        fill("M0 -7.5L0 0L-6 0Z", color.light),
        fill("M0 7.5L0 0L6 0Z", color.dark),
        size=size,
    )


def orb(color, radius=14):
    return glow(0, 0, radius * 2, color.light, 0.8) + ball(
        0, 0, radius, color, dot(-radius * 0.32, -radius * 0.36, radius * 0.26, WHITE)
    )


def sparkle(color=WHITE):
    return fill("M0 -10Q1 -1 8 0Q1 1 0 10Q-1 1 -8 0Q-1 -1 0 -10Z", color)


def horn(color=BONE):
    """Curves out to the left, then up."""
    return cel(
        "M6 8C-22 10 -42 -14 -27 -50C-24 -28 -12 -18 8 -16Q13 -4 6 8Z",
        color,
        line("M-8 8Q-3 -6 -5 -20M-22 2Q-14 -10 -15 -26", color.dark, 2),
    )


def ram_horn(color=BONE):
    return cel(
        "M14 -4C8 -34 -38 -36 -44 -2C-48 24 -16 36 -2 16C-16 22 -26 12 -22 0C-18 -10 -6 -8 -2 6Q10 6 14 -4Z",
        color,
        line("M-6 -28L-10 -6M-28 -22L-18 -4M-44 -2L-23 3M-34 22L-20 12", color.dark, 2.4),
    )


def spike(color=BONE):
    return cel("M-9 2Q-8 -16 0 -30Q8 -16 9 2Q0 7 -9 2Z", color)


def antler(color):
    return tube("M0 0Q-20 -18 -16 -52M-10 -13Q-28 -14 -36 -30M-16 -30Q-4 -34 0 -46", color, 7)


def crystal(color):
    return (
        flat("M-8 2L-13 -28L0 -48L13 -28L8 2Z", color.base, 3.4)
        + fill("M-6 0L-11 -28L0 -45L-2 -26Z", color.light)
        + fill("M6 0L11 -28L4 -25L2 0Z", color.dark)
    )


def crystals(color):
    return scatter(crystal(color), (-12, 2, -30, 0.75), (13, 2, 28, 0.8), (0, 2, 0, 1.1))


def flame(color=ORANGE, heart=YELLOW):
    return flat(
        "M0 4C-22 4 -24 -18 -15 -32Q-13 -24 -8 -23C-12 -38 -2 -48 4 -56C4 -42 14 -38 14 -26Q18 -28 19 -34C27 -16 22 4 0 4Z",
        color.base,
        3.4,
    ) + fill("M0 1C-12 0 -13 -10 -8 -16Q-5 -12 -2 -13Q-3 -24 3 -31C5 -20 14 -16 12 -7Q9 1 0 1Z", heart.base)


def leaf(color=GREEN):
    return cel("M0 0C-18 -10 -14 -30 2 -44C14 -28 16 -10 0 0Z", color, line("M0 0Q-2 -16 1 -32", color.dark, 2))


def feather(color):
    return cel(
        "M0 0C-16 -14 -18 -40 -4 -66C2 -56 8 -50 9 -40L4 -36L10 -33Q12 -12 0 0Z",
        color,
        line("M0 0Q-5 -26 -4 -52", color.dark, 2),
    )


def flower(color, heart=YELLOW):
    return (
        scatter(flat(ellipse(0, -8, 6.5), color.light, 2), *((0, 0, turn) for turn in range(0, 360, 72)))
        + dot(0, 0, 8, color.base)
        + dot(0, 0, 4, heart.base)
    )


def toadstool(color):
    return cel("M-5 2L-4 -16L4 -16L6 2Z", PARCHMENT) + cel(
        "M-19 -14C-18 -38 18 -38 19 -14Q0 -8 -19 -14Z", color, dot(-7, -23, 4, WHITE), dot(8, -19, 3, WHITE)
    )


def wing(color=SNOW):
    """A feathered wing that spreads up and to the left."""
    return cel(
        "M4 4C-8 10 -22 6 -26 -4Q-40 -6 -42 -20Q-56 -28 -54 -58C-38 -40 -16 -40 -4 -26Q10 -12 4 4Z",
        color,
        line("M-26 -4L-14 -6M-42 -20Q-30 -16 -20 -18", INK, 2.2),
    )


def bat_wing(color):
    return cel(
        "M4 2Q-10 -6 -20 6Q-28 -10 -44 -4Q-46 -22 -66 -24Q-50 -54 -22 -52Q-16 -24 4 -14Z",
        color,
        line("M-23 -50L-20 6M-23 -50Q-38 -30 -44 -4", color.dark, 2.6),
    )


def crown(metal=BRASS, jewel=RED):
    return (
        cel(
            "M-26 2L-33 -30L-15 -16L0 -38L15 -16L33 -30L26 2Q0 9 -26 2Z",
            metal,
            line("M-28 -5Q0 2 28 -5", metal.dark, 2.4),
        )
        + scatter(ball(0, 0, 4, metal), (-33, -31), (0, -39), (33, -31))
        + put(0, -12, gem(jewel, 0.8))
    )


def halo(color=YELLOW):
    ring = ellipse(0, 0, 36, 9)
    return glow(0, 0, 52, color.light, 0.7, 22) + line(ring, color.dark, 8) + line(ring, color.light, 4)


def sun(color=BRASS, heart=ORANGE):
    return cel(star(0, 0, 30, 10, 0.62), color) + ball(0, 0, 12, heart)


def crescent(color=BRASS):
    return cel("M-8 -25C-36 -16 -32 24 0 25Q20 24 26 4C8 20 -20 4 -8 -25Z", color)


def skull(color=BONE):
    return cel("M-15 2C-22 -22 22 -22 15 2L9 6L9 13L-9 13L-9 6Z", color) + both_sides(
        dot(6.5, -2, 4.2, INK), line("M3 8L3 13", INK, 1.8)
    )


def bow_tie(color):
    return both_sides(cel("M0 0Q12 -16 20 -10Q23 0 19 10Q10 12 0 0Z", color)) + ball(0, 0, 5, color)


def plume(color):
    return cel(
        "M8 2C14 -34 -30 -46 -56 -22Q-70 -8 -82 -10Q-74 4 -60 2Q-62 12 -70 18Q-46 20 -34 0Q-22 -14 -8 4Z",
        color,
        line("M0 -6C-8 -30 -40 -26 -58 0", color.dark, 2.4),
    )
