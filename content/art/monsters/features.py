"""Eyes, mouths and trappings that the monsters share."""
from kit.figure import WHITE, ball, cel, dot, flat, line, put, scatter, shades, tufts
from kit.ornaments import SNOW, gem
from kit.palette import BLUE, BRASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW
from kit.svg import clipped, ellipse, fill, glow, group

BRONZE = shades("#d98f45")
SAND = shades("#e8c27a")
MOSS = shades("#7fae45")
BOG = shades("#5f8a6a")
TOXIC = shades("#b6e838")
CHAR = shades("#574450")
DUSK = shades("#62508f")
THROAT = "#5a1a30"
# The eye colour of each theme: meadow, swamp, desert, frost, fire and shadow.
IRISES = (ORANGE, PURPLE, TEAL, BLUE, RED, PINK)
LIGHTS = (GREEN, TOXIC, TEAL, BLUE, YELLOW, PINK)


def _below_brow(slant):
    return f"M-30 {-19 - slant}L30 {-19 + slant * 1.7:g}L30 30L-30 30Z"


def eye(iris, slant, far):
    """The brow drops by `slant` towards the nose. A `far` eye will be mirrored, so its pupil is drawn the other way."""
    white = ellipse(0, 0, 18, 21)
    pupil = put(
        0,
        0,
        dot(4, 2, 12, iris.dark, 15),
        dot(4, 8, 9, iris.base, 8),
        dot(5, 2, 6, INK, 9),
        dot(0, -2, 4, WHITE),
        dot(10, 9, 2, WHITE),
        flip=far,
    )
    return clipped(_below_brow(slant), clipped(white, fill(white, WHITE), pupil), line(white, INK, 3.6)) + line(
        f"M-18 {-19 - slant * 0.5:g}L18 {-19 + slant * 1.2:g}", INK, 6.5
    )


def socket(light, slant, far):
    """A hollow with a light burning in it."""
    spark = put(0, 0, glow(2, 4, 19, light.base), dot(2, 4, 7.5, light.light, 9), dot(2, 4, 4, WHITE, 5), flip=far)
    return clipped(_below_brow(slant), fill(ellipse(0, 0, 20, 22), INK), spark)


def eyes(x, y, gap, color, slant, size=1, draw=eye):
    far = group(draw(color, slant, True), transform="scale(-0.8 0.95)")
    return put(x, y, draw(color, slant, False), size=size) + put(x + gap, y, far, size=size)


def fang(length=12):
    return flat(f"M-5 0Q-3 {length * 0.7:g} 0 {length}Q3 {length * 0.7:g} 5 0Z", WHITE, 2.2)


def smirk(x, y, size=1):
    return put(
        x, y, scatter(fang(), (-13, 5, 8), (14, 4, -8)), line("M-27 -2Q0 14 27 -4M-30 1L-25 -5", INK, 4), size=size
    )


def maw(x, y, size=1, gape=34):
    """An open mouth with fangs and a tongue."""
    path = f"M-30 -4Q0 4 30 -6Q28 {gape} 0 {gape}Q-28 {gape} -30 -4Z"
    inside = clipped(path, fill(path, THROAT), dot(2, gape, 17, PINK.base, 12), scatter(fang(15), (-17, -2), (17, -3)))
    return put(x, y, inside, line(path, INK, 3.8), size=size)


def toothy_grin(x, y, size=1):
    path = "M-34 -8Q0 6 32 -8Q24 18 0 18Q-26 16 -34 -8Z"
    return put(
        x,
        y,
        clipped(path, fill(path, WHITE), line("M-28 -4L-20 9L-12 0L-4 13L4 1L12 12L19 -1L25 6", INK, 2.2)),
        line(path, INK, 3.2),
        size=size,
    )


def expressions(gaze, calm_mouth, fierce_mouth, slant=5):
    """`gaze` draws the eyes for a given slant of the brows."""
    return {"face": gaze(slant) + calm_mouth, "fierce": gaze(slant + 7) + fierce_mouth}


def claws(x, y, size=1):
    return put(x, y, scatter(flat("M-4 -5Q8 -6 11 5L-4 5Z", "#fffdf2", 2.2), (12, -1), (0, 0), (-12, 0)), size=size)


def cracks(path, light):
    return line(path, light.dark, 8, 0.6) + line(path, light.base, 4.5) + line(path, light.light, 1.8)


def bubbles(color, *places):
    return scatter(ball(0, 0, 10, color, dot(-3, -3, 2.6, WHITE)), *places)


def drape(color, width=50):
    """Snow, moss or slime that lies on something and runs down it."""
    return put(
        0,
        0,
        cel(
            "M-50 4C-44 -28 44 -28 50 4Q50 18 41 16Q36 6 30 10Q28 32 17 28Q14 10 4 10Q-4 22 -14 12Q-22 8 -24 22Q-36 30 -37 12Q-50 16 -50 4Z",
            color,
        ),
        size=width / 50,
    )


def ruff(x, y, radius, radius_y, color=SNOW):
    return cel(tufts(x, y, radius, radius_y, 13), color)


def headdress(cloth=BLUE):
    """The striped head cloth of a desert king, for a head about 110 wide with its brow at the origin."""
    stripes = line(
        "M-30 -60L-22 -4M0 -60L4 -6M30 -60L28 -4M-80 -14L-40 -2M-90 16L-40 20M-90 44L-40 42M-56 -46L-36 -12",
        cloth.base,
        10,
    )
    return (
        cel("M58 2Q62 -48 4 -50Q-52 -52 -66 -8L-84 50Q-66 72 -40 70L-40 6Q8 -10 58 2Z", BRASS, stripes)
        + cel("M-42 -4Q8 -20 59 -8L59 4Q8 -8 -41 8Z", BRASS)
        + put(20, -16, gem(RED, 1.4))
    )


def helm(metal, trim):
    """A riveted cap about 110 wide with its brow at the origin."""
    return cel("M-54 4C-56 -62 56 -62 54 0Q0 -10 -54 4Z", metal, line("M-34 -22Q-26 -34 -10 -37", WHITE, 4, 0.7)) + cel(
        "M-58 -2Q0 -18 58 -6L58 7Q0 -4 -57 12Z",
        trim,
        *(dot(x, y, 2.4, trim.dark) for x, y in ((-42, 1), (-14, -4), (14, -5), (42, -2))),
    )


def barding(cloth, trim, emblem=""):
    """A saddle cloth that hangs from its origin."""
    path = "M-44 0Q0 -12 44 -6L40 56L0 74L-42 58Z"
    return cel(path, cloth, line(path, trim.base, 14)) + put(0, 30, emblem)


def slash(x, y):
    """Three claw marks where a blow lands."""
    return put(
        x,
        y,
        scatter(fill("M-20 -70Q44 -10 10 70Q22 -4 -20 -70Z", WHITE, 0.9), (-24, 8, 0, 0.8), (0, 0), (26, -6, 0, 0.8)),
    )
