"""The body that all five heroes share. Heads are drawn around the neck, weapons around the fist."""
from typing import NamedTuple

from kit.figure import WHITE, ball, cel, dot, flat, line, put, tube, tufts
from kit.palette import BRASS, INK, LEATHER, PINK, RED, SKIN, Shades
from kit.rig import Joint, Layer, Pose, Rig, Wave, landing, loop
from kit.svg import clipped, ellipse, fill

NECK = (0, -106)
HEAD = (
    "M-50 -58C-50 -92 -26 -104 4 -104C36 -104 56 -86 56 -56C56 -46 59 -38 57 -28C54 -8 34 3 10 3C-22 3 -50 -16 -50 -58Z"
)
TORSOS = {
    "tunic": "M-22 -110Q0 -116 22 -110Q32 -92 27 -66L34 -40Q2 -28 -34 -40L-27 -66Q-33 -92 -22 -110Z",
    "tails": "M-21 -110Q0 -116 21 -110Q30 -92 24 -66L34 -38L16 -44L4 -32L-8 -44L-38 -26L-25 -66Q-31 -92 -21 -110Z",
    "robe": "M-20 -110Q0 -116 20 -110Q28 -92 25 -72Q38 -44 42 -18Q2 -4 -44 -18Q-38 -46 -25 -72Q-29 -92 -20 -110Z",
    "gown": "M-20 -110Q0 -116 20 -110Q28 -92 23 -72Q46 -52 48 -22Q38 -8 24 -16Q12 -4 -2 -14Q-16 -4 -28 -16Q-42 -10 -50 -24Q-46 -52 -23 -72Q-29 -92 -20 -110Z",
}
CAPES = {
    "short": "M14 -110L-22 -112Q-50 -92 -60 -56Q-30 -42 10 -56Z",
    "long": "M14 -110L-22 -112C-50 -90 -54 -50 -76 -22Q-56 -8 -40 -16Q-16 -6 18 -20Z",
    "torn": "M14 -110L-22 -112C-52 -92 -58 -56 -78 -32L-58 -36L-58 -14L-42 -28L-30 -10L-18 -28L14 -20Z",
    "scarf": "M-10 -112C-40 -122 -56 -98 -84 -110L-76 -96L-86 -86Q-60 -80 -42 -94Q-52 -74 -74 -66L-60 -60L-62 -48C-34 -58 -28 -86 -8 -98Z",
}


class Outfit(NamedTuple):
    """The colours and cut of one skin."""

    cloth: Shades
    trim: Shades
    accent: Shades
    cut: str = "tunic"
    cape: str = "long"


def head(*marks, skin=SKIN):
    return cel(
        HEAD,
        skin._replace(light=skin.base, base=skin.light, dark=skin.base),
        dot(-12, -20, 11, PINK.base, 6, 0.4),
        dot(49, -21, 7, PINK.base, 5, 0.4),
        *marks,
    )


def ear(pointed=False):
    if pointed:
        return cel("M-36 -44Q-56 -56 -76 -56Q-64 -26 -36 -22Z", SKIN, line("M-62 -48Q-50 -42 -43 -33", SKIN.dark))
    return cel("M-37 -42C-54 -54 -60 -22 -36 -22", SKIN, line("M-46 -38Q-42 -36 -42 -30", SKIN.dark, 2.4))


def _eye(iris, lid, lashes):
    """`lid` lowers the inner and the outer corner."""
    inner, outer = lid
    top = f"M-12 {-6 + outer}Q-2 {-21 + inner + outer} 11 {-8 + inner}"
    white = top + "Q14 12 1 13Q-13 13 -12 -2Z"
    return (
        clipped(
            white,
            fill(white, WHITE),
            dot(2.5, 0, 9.5, iris.dark, 13.5),
            dot(2.5, 7, 7, iris.base, 6.5),
            dot(2.5, 10, 4.5, iris.light, 3),
            dot(3, -1, 4.6, INK, 6.6),
            dot(-1.5, -4 + inner / 3, 3.6, WHITE),
            dot(7, 5, 1.7, WHITE),
        )
        + line(white, INK, 1.5)
        + line(top, INK, 4.4)
        + (line(f"M-11 {-6 + outer}L-17 {-10 + outer}", INK, 3.4) if lashes else "")
    )


def _pair(near, far=None):
    return put(0, -38, near) + f'<g transform="translate(40 -38) scale(0.76 0.96)">{far or near}</g>'


def faces(iris, brow, mouth, lid=(0, 0), lashes=False, frown=0, serene=False):
    """The usual face, a blink and a battle cry. A masked hero has no `mouth`."""

    def eyes(lid):
        far = put(0, 0, line(f"M11 {-6 + lid[1]}L17 {-10 + lid[1]}", INK, 3.4)) if lashes else ""
        return _pair(_eye(iris, lid, lashes), _eye(iris, lid[::-1], False) + far)

    def brows(slant):
        return line(
            f"M-11 {-58 - slant / 2}Q0 -63 11 {-58 + slant}M32 {-58 + slant}Q40 -63 48 {-58 - slant / 2}",
            brow.dark,
            3.6,
        )

    nose = line("M24 -27L26 -24L23 -23", SKIN.dark, 2.2) if mouth else ""
    shut = _pair(line("M-12 2Q0 10 12 2", INK, 4))
    cry = "M11 -16Q21 -19 31 -16Q30 -3 21 -3Q12 -3 11 -16Z"
    shout = flat(cry, RED.dark, 2.4) + dot(21, -7, 5, PINK.base, 2.6) if mouth else ""
    return {
        "face": eyes(lid) + brows(frown) + nose + mouth,
        "blink": shut + brows(frown) + nose + mouth,
        "fierce": (shut + brows(-2) if serene else eyes((7, 1)) + brows(8)) + nose + shout,
    }


def hair(path, color, strands=""):
    return cel(
        path,
        color,
        line("M-30 -84Q-18 -94 -4 -95M6 -95L16 -94", color.light, 5),
        line(strands, color.dark, 2.4) if strands else "",
    )


def belt(strap=LEATHER, buckle=BRASS):
    return cel("M-28 -70Q0 -62 28 -70L29 -60Q0 -52 -29 -60Z", strap) + cel(
        "M2 -68L16 -69L16 -55L2 -54Z", buckle, dot(9, -61.5, 2.4, strap.dark)
    )


def torso(outfit, *marks):
    path = TORSOS[outfit.cut]
    hem = "M-50 -24Q2 -6 50 -24" if outfit.cut in ("robe", "gown") else "M-40 -42Q2 -28 40 -42"
    folds = line("M-16 -56L-21 -36M22 -56L26 -38", outfit.cloth.dark, 2.2)
    return cel(path, outfit.cloth, folds, line(hem, outfit.trim.base, 11), *marks, dot(4, -108, 30, INK, 12, 0.22))


def cape(outfit, color=None):
    color = color or outfit.accent
    folds = (
        "M-20 -104Q-44 -108 -66 -96" if outfit.cape == "scarf" else "M-28 -96Q-42 -60 -52 -26M-18 -80Q-26 -50 -30 -22"
    )
    return cel(CAPES[outfit.cape], color, line(folds, color.dark))


def collar(color, fur=False):
    if fur:
        return cel(tufts(0, -103, 32, 12, 11), color)
    return cel(
        "M-27 -112L27 -112Q30 -98 8 -91Q-28 -92 -27 -112Z", color, line("M-18 -101Q0 -95 18 -101", color.dark, 2)
    )


def fist(glove=SKIN):
    return cel(
        "M-9 -7Q0 -13 9 -7Q13 0 9 8Q0 12 -8 8Q-13 0 -9 -7Z", glove, line("M3 -3L10 -3M3 3L10 3", glove.dark, 1.8)
    )


def limbs(outfit, boots=LEATHER, glove=SKIN, trousers=None, wide_sleeves=False, pauldron="", held=""):
    """The near arm with what it holds, the far arm that leads to the weapon, and a leg."""
    cloth, cuff = outfit.cloth, outfit.trim.base
    if wide_sleeves:
        near = cel(
            "M-18 -102Q-34 -108 -40 -88L-50 -62Q-34 -54 -18 -64Q-14 -84 -18 -102Z",
            cloth,
            line("M-50 -64Q-34 -56 -18 -66", cuff, 10),
        )
        far = cel(
            "M14 -104Q32 -102 54 -86Q56 -68 44 -56Q26 -72 12 -86Z", cloth, line("M53 -88Q55 -68 43 -56", cuff, 10)
        )
    else:
        near = cel(
            "M-18 -102Q-34 -108 -40 -90Q-45 -76 -42 -62L-24 -62Q-24 -78 -17 -88Z",
            cloth,
            line("M-44 -66L-22 -66", cuff, 8),
        )
        far = cel("M14 -104Q30 -102 38 -90L54 -84L50 -66Q26 -70 12 -86Z", cloth, line("M50 -86L46 -66", cuff, 8))
    leg = (
        tube("M-13 -46L-14 -22", trousers or cloth, 15)
        + cel("M-25 -24L-4 -24L-4 -15Q10 -13 9 -1Q-8 3 -26 -1Z", boots, line("M-28 -1Q-8 2 12 -1", boots.dark, 7))
        + cel("M-27 -29L-2 -29L-2 -20Q-14 -17 -27 -20Z", outfit.trim)
    )
    return {"arm": held + put(-33, -56, fist(glove)) + near + pauldron, "far_arm": far, "leg": leg}


def pauldron(metal, trim):
    return cel(
        "M-46 -86C-50 -114 -16 -116 -13 -96Q-26 -84 -46 -86Z", metal, line("M-48 -87Q-26 -85 -12 -97", trim.base, 8)
    ) + ball(-30, -101, 2.5, trim)


def swoosh(color):
    """The trail of a swung weapon."""
    return fill("M50 -226C150 -200 196 -100 128 -14C156 -96 124 -176 50 -226Z", color.light, 0.75) + fill(
        "M84 -212C156 -180 188 -100 128 -14C170 -96 146 -166 84 -212Z", WHITE, 0.9
    )


def spell_ring(color):
    ring = ellipse(0, 0, 88, 21)
    return fill(ring, color.light, 0.35) + line(ring, color.light, 5) + line(ellipse(0, 0, 68, 14), WHITE, 2.5)


def rig(weapon_turn, attack, skill, extra_layers=()):
    joints = {
        "leg": Joint("figure", -13, -46),
        "far_leg": Joint("figure", 14, -46),
        "body": Joint("figure", 0, -48),
        "cape": Joint("body", -10, -106),
        "head": Joint("body", *NECK, 0),
        "mane": Joint("head", *NECK, 0),
        "arm": Joint("body", -26, -97),
        "far_arm": Joint("body", 20, -96),
        "weapon": Joint("far_arm", 60, -73, weapon_turn),
    }
    layers = [
        Layer("ring", "shadow", hidden=True),
        Layer("cape", "cape"),
        Layer("mane", "mane"),
        Layer("far_leg", "far_leg", "leg", far=True),
        Layer("leg", "leg"),
        Layer("far_arm", "far_arm"),
        Layer("body", "body"),
        Layer("head", "head"),
        Layer("face", "head"),
        Layer("blink", "head", hidden=True),
        Layer("fierce", "head", hidden=True),
        Layer("hat", "head"),
        *extra_layers,
        Layer("weapon", "weapon"),
        Layer("arm", "arm"),
        Layer("trail", "figure", hidden=True),
    ]
    idle = loop(
        "idle",
        2,
        {"blink": (1.5, 1.62)},
        body=Wave(Pose(y=1.6, tall=1.015)),
        head=Wave(Pose(1.6, y=0.8), 0.12),
        mane=Wave(2, 0.3),
        cape=Wave(4, 0.25),
        arm=Wave(-4, 0.1),
        far_arm=Wave(3, 0.15),
        weapon=Wave(-2, 0.25),
    )
    walking = loop(
        "walking",
        0.6,
        figure=Wave(Pose(-2, y=7), 0.25, hop=True),
        leg=Wave(32),
        far_leg=Wave(-32),
        arm=Wave(-20),
        far_arm=Wave(8),
        weapon=Wave(-6, 0.1),
        head=Wave(1.5, 0.1, 2),
        mane=Wave(3, 0.3, 2),
        cape=Wave(Pose(-16), 0.1, hop=True),
    )
    return Rig(
        joints,
        layers,
        [idle, walking, attack, skill, landing(cape=-50, arm=-60, far_arm=25, leg=-15, far_leg=25)],
        124,
        size=0.92,
    )
