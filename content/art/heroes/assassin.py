"""The Assassin: masked and sharp-eyed, with a trailing scarf and a blade in each hand."""
from kit import arms
from kit.figure import WHITE, ball, cel, dot, flat, line, put, scatter, shades, star
from kit.ornaments import SNOW, bat_wing, crescent, crystal, feather, gem, horn, skull, spike
from kit.palette import (BLUE, BRASS, FOREST, GREEN, ICE, INK, LEATHER, ORANGE, PARCHMENT, PINK, PURPLE, RED, SHADOW,
                         SLATE, STEEL, TEAL, YELLOW)
from kit.rig import Pose, attack, skill
from kit.svg import fill

from . import anatomy
from .anatomy import Outfit

HAIR = shades("#46507e")
NIGHT = shades("#4a4f78")
SPIKES = (
    "M-46 -24L-66 -36L-56 -48L-78 -66L-58 -76L-72 -104L-42 -102L-40 -130L-14 -112L6 -134L20 -110L50 -118L48 -98L70 -86L60 -74L62 -50"
    "L46 -66L24 -48L18 -68L-4 -58L-8 -68L-24 -52L-28 -28Z"
)
FRINGE = "M-50 -60C-50 -114 58 -114 58 -60L46 -66L24 -48L18 -68L-4 -58L-8 -68L-24 -52L-28 -28L-48 -24Z"
COLORS = (NIGHT, RED)


def mask(color, *marks):
    return cel(
        "M-48 -32Q-10 -16 22 -27Q40 -21 59 -27C56 -6 34 6 10 6Q-34 4 -48 -32Z",
        color,
        line("M22 -24Q28 -12 24 0M-24 -12Q-8 -5 8 -8", color.dark, 2.2),
        *marks
    )


def cowl(cloth, trim):
    opening = "M-28 0Q-42 -40 -28 -66Q4 -82 28 -68Q46 -76 58 -62L60 -20"
    return anatomy.hair(FRINGE, HAIR) + cel(
        opening + "Q76 -60 58 -98Q24 -134 -34 -116Q-56 -116 -80 -124Q-76 -100 -64 -84Q-72 -26 -28 0Z",
        cloth,
        line(opening, trim.base, 10),
        line("M-40 -104Q-58 -70 -48 -36", cloth.dark, 2.4),
    )


def headband(color):
    knot = scatter(feather(color), (-54, -68, -105, 0.6), (-54, -68, -145, 0.6))
    return (
        anatomy.hair(SPIKES, HAIR)
        + knot
        + cel("M-57 -76Q0 -96 61 -84L61 -70Q0 -82 -55 -62Z", color)
        + cel("M2 -90L42 -89L42 -73L2 -74Z", STEEL, fill(star(22, -81, 6, 4), SLATE.base))
    )


def relic(metal, jewel, level):
    blade = arms.sword(
        ("leaf", "curved", "curved", "sickle", "jagged", "wavy")[level],
        STEEL if level < 4 else PURPLE,
        metal,
        jewel,
        "winged" if level > 2 else "bar",
    )
    crossed = put(0, 0, put(0, 42, blade), turn=-36, flip=True) + put(0, 0, put(0, 42, blade), turn=36)
    return crossed + (put(0, 4, skull(metal), size=1.1) if level > 1 else "")


def _skin(outfit, headgear, blade, veil=None, back="", shoulder=""):
    wrap = line("M-20 -106L18 -68M22 -106L4 -84", outfit.trim.base, 5)
    return {
        **anatomy.limbs(outfit, SLATE, SLATE, pauldron=shoulder, held=put(-33, -56, blade, turn=-112, size=0.52)),
        "cape": back + anatomy.cape(outfit),
        "body": anatomy.torso(outfit, wrap) + anatomy.belt(outfit.accent, STEEL) + anatomy.collar(outfit.accent),
        "hat": (veil or mask(outfit.accent)) + headgear,
        "weapon": put(0, 0, blade, size=0.66) + anatomy.fist(SLATE),
    }


def common():
    slashes = "M70 -170Q150 -120 176 -40Q130 -110 70 -170ZM180 -164Q110 -110 76 -34Q134 -104 180 -164Z"
    return {
        "head": anatomy.head(),
        **anatomy.faces(ORANGE, HAIR, "", (6, 1), frown=6),
        "ring": anatomy.spell_ring(PINK),
        "trail": line(slashes, PINK.light, 7, 0.6) + fill(slashes, WHITE),
    }


def skins():
    straw_hat = anatomy.hair(FRINGE, HAIR) + cel(
        "M-84 -62Q-36 -98 0 -132Q44 -104 86 -76Q0 -78 -84 -62Z",
        PARCHMENT,
        line("M0 -132L-48 -66M0 -132L-8 -72M0 -132L36 -74M-40 -96Q0 -100 44 -102", PARCHMENT.dark, 2.2),
    )
    jackal_ear = cel("M-14 6Q-16 -26 0 -50Q16 -26 14 6Z", SLATE, fill("M-6 4Q-7 -16 0 -30Q7 -16 6 4Z", BRASS.base))
    fox_mask = put(
        -34,
        -90,
        cel("M-24 -6L-24 -36L-8 -22L8 -22L24 -36L24 -6Q22 12 0 26Q-22 12 -24 -6Z", SNOW),
        line("M-16 -4L-6 1M16 -4L6 1M0 -18L0 -9", BLUE.base, 3.4),
        dot(0, 19, 3, INK),
        turn=-25,
    )
    fangs = line("M-6 -12Q22 -4 48 -14", INK) + scatter(flat("M-4 0L0 -12L4 0Z", WHITE, 1.8), (4, -8), (40, -10))
    return [
        _skin(Outfit(NIGHT, STEEL, RED, "tails", "scarf"), cowl(NIGHT, RED), arms.sword("curved", hilt=SLATE)),
        _skin(
            Outfit(FOREST, PARCHMENT, GREEN, cape="torn"),
            straw_hat,
            arms.sword("leaf", GREEN, LEATHER, YELLOW),
            mask(FOREST),
        ),
        _skin(
            Outfit(PARCHMENT, BRASS, TEAL, "tails", "scarf"),
            put(34, -102, jackal_ear, turn=12)
            + cowl(SLATE, BRASS)
            + put(-20, -104, jackal_ear, turn=-10)
            + put(28, -82, gem(TEAL)),
            arms.sword("sickle", BRASS, SLATE, TEAL),
        ),
        _skin(
            Outfit(SNOW, BLUE, ICE, cape="scarf"),
            headband(BLUE) + fox_mask,
            arms.sword("jagged", ICE, STEEL, BLUE),
            shoulder=put(-36, -94, crystal(ICE), turn=-55, size=0.6),
        ),
        _skin(
            Outfit(SLATE, ORANGE, RED, "tails", "torn"),
            put(44, -92, horn(RED), flip=True, turn=-25, size=0.85)
            + anatomy.hair(SPIKES, SNOW)
            + put(-14, -92, horn(RED), turn=25, size=0.9),
            arms.sword("wavy", ORANGE, SLATE, YELLOW),
            mask(RED, fangs),
            shoulder=put(-38, -100, spike(), turn=-55, size=0.7) + anatomy.pauldron(RED, BRASS),
        ),
        _skin(
            Outfit(SHADOW, BRASS, PURPLE, "tails", "scarf"),
            cowl(SHADOW, BRASS) + put(24, -108, crescent(), turn=-35, size=1.1) + ball(26, -82, 7, PINK),
            arms.sword("jagged", PURPLE, BRASS, PINK, "winged"),
            back=put(-22, -70, bat_wing(PURPLE), turn=-30, size=1.1),
            shoulder=anatomy.pauldron(SHADOW, BRASS),
        ),
    ]


CROUCH = {"figure": Pose(x=-16, wide=1.06, tall=0.9), "body": -10, "head": 8, "far_arm": -45, "weapon": 40, "arm": -40}
LUNGE = {
    "figure": Pose(x=64, y=6),
    "body": -20,
    "head": 14,
    "far_arm": Pose(40, 10),
    "weapon": -66,
    "arm": -60,
    "cape": 10,
    "leg": -48,
    "far_leg": 36,
}
RIG = anatomy.rig(
    -42,
    attack(CROUCH, LUNGE, {**LUNGE, "far_arm": -20, "arm": Pose(120, 14)}, trail=(0.45, 0.66)),
    skill(
        CROUCH,
        {"figure": Pose(14, y=80), "far_arm": 60, "arm": -100, "leg": 40, "far_leg": 55, "cape": 25},
        {**LUNGE, "arm": Pose(110, 14)},
        trail=(0.55, 0.85),
        ring=(0.1, 0.5),
    ),
)
