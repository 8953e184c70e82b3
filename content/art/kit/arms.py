"""Weapons and shields. Each is held at its origin and points up."""
from .figure import WHITE, ball, both_sides, cel, line, put, scatter, tube
from .ornaments import gem, spike
from .palette import BRASS, LEATHER, RED, STEEL, WOOD
from .svg import fill

BLADES = {
    "straight": "M-10 -16L-12 -88L0 -110L12 -88L10 -16Z",
    "broad": "M-12 -16L-18 -92L0 -120L18 -92L12 -16Z",
    "leaf": "M-7 -16C-6 -44 -26 -70 0 -108C26 -70 6 -44 7 -16Z",
    "curved": "M-7 -16Q-2 -66 -20 -112C18 -94 24 -56 9 -16Z",
    "wavy": "M-10 -16Q-20 -32 -10 -46Q-22 -64 -9 -78Q-14 -98 2 -120Q4 -100 14 -88Q8 -72 17 -58Q8 -44 15 -32L10 -16Z",
    "jagged": "M-9 -16L-19 -40L-10 -44L-20 -72L-10 -74L0 -120L10 -74L20 -72L10 -44L19 -40L9 -16Z",
    "sickle": "M-6 -16L-6 -48C20 -56 20 -90 -8 -102L0 -114C42 -100 40 -50 7 -38L7 -16Z",
}
GUARDS = {
    "bar": "M-23 -21Q0 -16 23 -21Q27 -14 22 -10Q0 -7 -22 -10Q-27 -14 -23 -21Z",
    "winged": "M0 -24Q14 -16 29 -34Q30 -10 0 -7Q-30 -10 -29 -34Q-14 -16 0 -24Z",
}
SHIELDS = {
    "heater": "M0 -32Q14 -24 28 -26C30 4 20 24 0 36C-20 24 -30 4 -28 -26Q-14 -24 0 -32Z",
    "round": "M0 -31C40 -31 40 31 0 31C-40 31 -40 -31 0 -31Z",
    "tower": "M-26 -28Q0 -40 26 -28L24 28Q0 40 -24 28Z",
    "spiked": "M0 -38L12 -26L32 -32L26 -4L30 10L0 40L-30 10L-26 -4L-32 -32L-12 -26Z",
}


def sword(blade="straight", metal=STEEL, hilt=BRASS, jewel=RED, guard="bar"):
    ridge = fill("M0 -10L0 -125L-30 -125L-30 -10Z", WHITE, 0.25) + line("M0 -22L0 -80", metal.dark, 2.4)
    return (
        tube("M0 -10L0 14", LEATHER, 7)
        + ball(0, 18, 6, hilt)
        + cel(BLADES[blade], metal, ridge)
        + cel(GUARDS[guard], hilt)
        + put(0, -15, gem(jewel, 0.7))
    )


def staff(head, shaft=WOOD, collar=BRASS, length=92):
    return (
        tube(f"M0 58L0 {-length}", shaft, 7)
        + ball(0, 59, 5, collar)
        + put(0, -length - 20, head)
        + ball(0, 4 - length, 9, collar, tall=5)
    )


def axe(metal=STEEL, shaft=WOOD, double=False):
    bit = cel(
        "M2 -86Q20 -86 30 -104C50 -86 50 -58 30 -42Q20 -62 2 -62Z",
        metal,
        line("M28 -96C42 -82 42 -62 28 -50", metal.light, 4),
    )
    return (
        tube("M0 22L0 -94", shaft, 8) + (both_sides(bit) if double else bit) + cel("M-8 -90L8 -90L8 -58L-8 -58Z", BRASS)
    )


def hammer(metal=STEEL, shaft=WOOD, jewel=RED):
    head = cel(
        "M-34 -104Q0 -96 34 -104Q40 -82 34 -60Q0 -68 -34 -60Q-40 -82 -34 -104Z",
        metal,
        line("M-23 -104L-23 -60M23 -104L23 -60", metal.dark, 3),
    )
    return tube("M0 22L0 -80", shaft, 8) + head + put(0, -82, gem(jewel))


def club(wood=WOOD, studs=None):
    spikes = (
        scatter(spike(studs), (-17, -84, -70, 0.7), (17, -90, 60, 0.7), (15, -62, 85, 0.6), (-2, -102, -10, 0.6))
        if studs
        else ""
    )
    return spikes + cel(
        "M-6 20L-8 -30C-14 -56 -30 -102 0 -106C30 -104 16 -56 8 -30L6 20Q0 25 -6 20Z",
        wood,
        line("M-4 -50Q-10 -70 -6 -88M7 -64L8 -78", wood.dark, 2.4),
    )


def spear_head(metal=STEEL):
    return cel("M0 20C-22 4 -10 -14 0 -34C10 -14 22 4 0 20Z", metal, line("M0 16L0 -18", metal.dark, 2))


def trident_head(metal=STEEL):
    return tube("M-20 -10Q-22 16 0 16Q22 16 20 -10M0 16L0 -16", metal, 6) + scatter(
        spike(metal), (-20, -8, -6, 0.7), (20, -8, 6, 0.7), (0, -14, 0, 0.85)
    )


def scythe_head(metal=STEEL):
    return cel("M-10 18L-10 -4C24 -22 62 -2 70 40C50 14 26 10 -10 18Z", metal, line("M4 12Q44 6 64 32", metal.light, 3))


def shield(form, field, rim, emblem):
    path = SHIELDS[form]
    return cel(path, field, line(path, rim.dark, 16), line(path, rim.base, 12)) + emblem
