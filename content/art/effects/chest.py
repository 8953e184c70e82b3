"""The boss hall's treasure chest. It stands on its origin."""
from kit import motifs
from kit.icon import bead, place
from kit.palette import BRASS, INK, RED, WOOD, YELLOW
from kit.svg import ellipse, fill, rounded, shaded, stroke

from . import shapes
from .moves import bloom, linger, spray, toss
from .shapes import SMOKE, shape
from .timeline import key

RIM = 104
LID_OPENS = 0.42


def _straps(top, height):
    return "".join(shaded(rounded(x - 14, top, 28, height, 4), BRASS, depth=3, outline=4) for x in (-72, 72))


@shape(290, 150, rise=48)
def chest_body():
    planks = stroke("M-120 -66H120M-120 -36H120", WOOD.dark, 3)
    return (fill(ellipse(4, 2, 136, 20), INK, 0.3) + shaded(f"M-112 {-RIM}H112L104 0H-104Z", WOOD, planks, _straps(-RIM, RIM))
            + shaded(rounded(-112, -18, 224, 22, 7), BRASS, depth=3) + shaded(rounded(-120, -RIM - 4, 240, 20, 7), BRASS, depth=3)
            + "".join(bead(x, -52, 5, BRASS) for x in (-72, 72)) + shaded(f"M-26 {-RIM}H26V-62L0 -42L-26 -62Z", BRASS, depth=3)
            + fill(ellipse(0, -78, 7) + "M-3 -76L-5 -60H5L3 -76Z", INK))


@shape(260, 220, rise=100)
def chest_lid():
    return place(shaded("M-114 0V-24Q-112 -84 -60 -86H60Q112 -84 114 -24V0Z", WOOD, stroke("M-120 -36H120M-120 -62H120", WOOD.dark, 3), _straps(-90, 90))
                 + shaded(rounded(-120, -18, 240, 20, 7), BRASS, depth=3) + shaded(rounded(-24, -40, 48, 46, 12), BRASS, depth=3) + bead(0, -18, 13, RED), y=-RIM)


@shape(270, 240, rise=115)
def chest_inside():
    lid = "M-108 0L-122 -84Q-120 -116 -70 -118H70Q120 -116 122 -84L108 0Z"
    hoard = [place(motifs.coin(), x=x, y=y, scale=0.42, turn=x) for x, y in ((-24, -36), (22, -40), (-56, -22), (58, -22), (-84, -6), (86, -6), (0, -18), (-40, -4), (38, -4))]
    return place(shaded(lid, BRASS) + place(shaded(lid, RED._replace(base=RED.dark, light=RED.base, dark=INK)), scale=0.85) + "".join(hoard)
                 + place(motifs.diamond(), x=-8, y=-24, scale=0.42, turn=-12), y=-RIM)


def waiting(fx):
    hop = (key(0), key(1.1), key(1.22, wide=1.06, tall=0.92), key(1.36, y=16, wide=0.97, tall=1.04, turn=4), key(1.5, "InQuad", y=0, wide=1.04, tall=0.96, turn=-2),
           key(1.66, wide=1, tall=1, turn=0))
    for art in (chest_body(), chest_lid()):
        fx.show(art, *hop)
    for time, at in ((0.2, (-76, 165)), (0.65, (92, 60))):
        bloom(fx, shapes.glint(YELLOW), time, at, 1, 0.5, spin=90)


def opening(fx):
    rattle = (key(0), key(0.08, turn=5), key(0.16, turn=-6), key(0.24, turn=6), key(0.32, turn=0), key(LID_OPENS, wide=1.12, tall=0.82))
    spring = (key(LID_OPENS + 0.1, wide=0.94, tall=1.14), key(LID_OPENS + 0.3, "OutBack", wide=1, tall=1))
    linger(fx, shapes.rays(YELLOW), LID_OPENS, fx.length, (0, 140), 0.9, spin=40)
    fx.show(chest_inside(), key(LID_OPENS, wide=1.12, tall=0.82), *spring)
    fx.show(chest_body(), *rattle, *spring)
    fx.show(chest_lid(), *rattle, key(LID_OPENS + 0.01, alpha=0))
    bloom(fx, shapes.halo(YELLOW), LID_OPENS, (0, 140), 2.4)
    toss(fx, shapes.coin(), LID_OPENS + 0.03, 9, 220, (0, RIM), 0.4, 0.7)
    toss(fx, shapes.diamond(), LID_OPENS + 0.06, 3, 180, (0, RIM), 0.4, 0.7)


def leaving(fx):
    for art in (chest_inside(), chest_body()):
        fx.show(art, key(0), key(0.14, wide=1.12, tall=0.88), key(0.36, "InQuad", y=70, size=0.2, wide=0.7, tall=1.3, alpha=0))
    spray(fx, shapes.puff(SMOKE), 0.22, 7, 120, (0, 90), 0.8, 0.45, spin=50)
    spray(fx, shapes.glint(YELLOW), 0.26, 7, 180, (0, 90))
