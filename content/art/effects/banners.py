"""The announcements across the fight view: victory, defeat and the boss's arrival."""
from kit import motifs
from kit.icon import paired, place
from kit.palette import BLUE, BONE, BRASS, GREEN, PINK, RED, SHADOW, SLATE, STEEL, YELLOW
from kit.svg import gradient, shaded, stroke
from scenery.paint import box

from . import shapes
from .lettering import letter, spaced
from .moves import bloom, linger, spray, toss
from .shapes import BLOOD, FROST, shape
from .timeline import key

LEAVING = 0.22


@shape(1040, 300)
def ribbon(cloth, trim):
    tail = shaded("M380 -40L508 -30L470 40L512 112L360 104Z", cloth._replace(base=cloth.dark, light=cloth.base)) + shaded("M360 104L430 82L360 60Z", SLATE)
    return paired(tail) + shaded("M-430 -78Q0 -138 430 -78V84Q0 24 -430 84Z", cloth, stroke("M-430 -62Q0 -122 430 -62M-430 68Q0 8 430 68", trim.base, 6), depth=8, outline=6)


@shape(400, 400)
def crest():
    return "".join(place(motifs.sword(), y=-44, x=side * 44, turn=side * 40, scale=2.3) for side in (-1, 1)) + place(motifs.shield(BLUE, BRASS, place(motifs.star(), scale=0.42, y=-4)), scale=2)


@shape(280, 290)
def shattered_crest():
    return place(shapes.broken_shield().body, scale=2.2)


@shape(380, 320)
def horned_skull():
    horn = shaded("M60 -20Q170 -10 164 -146Q130 -70 56 -84Z", RED)
    return paired(horn) + place(motifs.skull(BONE), scale=2.2, y=10)


@shape(1200, 300)
def warning_band():
    spikes = "".join(shaded(f"M{x - 18} 0L{x} 36L{x + 18} 0Z", SLATE, depth=3, outline=4) for x in range(-600, 601, 60))
    edge = place(spikes, shaded(box(-620, -14, 1240, 18), BRASS, depth=3, outline=4), y=108)
    return gradient(box(-600, -100, 1200, 200), SHADOW.dark, BLOOD.dark, BLOOD.dark, SHADOW.dark) + edge + place(edge, turn=180)


def stay(fx, art, *keys):
    """Enters by `keys`, then stays until the banner leaves."""
    fx.show(art, *keys, key(fx.length - LEAVING), key(fx.length, "InQuad", alpha=0))


def unfurl(fx, art):
    stay(fx, art, key(0, wide=0.05, tall=0.6, alpha=0), key(0.08, wide=0.3, alpha=1), key(0.34, "OutBack", wide=1, tall=1))


def arch_height(x):
    return 30 - (x / 430) ** 2 * 30


def victory(fx):
    linger(fx, shapes.rays(YELLOW), 0.05, fx.length, (0, 110), 1.5, spin=45)
    for side in (-1, 1):
        stay(fx, shapes.wing(), key(0.15, x=side * 70, y=120, size=0.3, wide=side, turn=side * -50), key(0.5, "OutBack", size=1.7, turn=0),
             key(1, "InOutSine", turn=side * -7), key(1.4, "InOutSine", turn=0))
    stay(fx, crest(), key(0.05, y=60, size=0.2), key(0.4, "OutBack", y=200, size=1))
    unfurl(fx, ribbon(RED, BRASS))
    for index, (character, x) in enumerate(spaced("VICTORY")):
        time = 0.22 + index * 0.05
        stay(fx, letter(character, YELLOW), key(time, x=x, y=arch_height(x), size=0.1, turn=-x / 50), key(time + 0.22, "OutBack", size=0.95))
    for shades in (PINK, GREEN, BLUE):
        toss(fx, shapes.leaf(shades), 0.35, 6, 440, (0, 0), 0.5, 1.1, 600)
    spray(fx, shapes.star(), 0.35, 8, 470, (0, 80), 0.5, 0.8, spin=200)
    for index, x in enumerate((-300, 60, 320)):
        bloom(fx, shapes.glint(YELLOW), 0.8 + index * 0.2, (x, 70), 1.8, spin=90)


def defeat(fx):
    linger(fx, shapes.gloom(), 0, fx.length, (0, 80), 6.5, squash=0.6, alpha=0.7)
    stay(fx, shattered_crest(), key(0.05, y=420, alpha=0), key(0.32, "InQuad", y=170, alpha=1), key(0.44, y=195, turn=5), key(0.58, "InQuad", y=175, turn=9))
    unfurl(fx, ribbon(SLATE, STEEL))
    for index, (character, x) in enumerate(spaced("DEFEAT")):
        time, tilt = 0.2 + index * 0.06, (5, -4, 3, -6, 4, -13)[index]
        stay(fx, letter(character, STEEL), key(time, x=x, y=200, size=0.95, alpha=0), key(time + 0.18, "InQuad", y=arch_height(x), alpha=1),
             key(time + 0.5, "OutBack", y=arch_height(x) - abs(tilt), turn=tilt))
    for index in range(8):
        x = (index * 3 % 8 - 3.5) * 110
        fx.show(shapes.drop(FROST), key(0.45 + index * 0.1, x=x, y=-70, size=0.25), key(0.95 + index * 0.1, "InQuad", y=-240, alpha=0))


def boss_intro(fx):
    stay(fx, warning_band(), key(0, x=50, tall=0.05, alpha=0), key(0.15, x=40, tall=1, alpha=1), key(fx.length - LEAVING - 0.01, "Linear", x=-50))
    for time in (0.25, 0.65):
        bloom(fx, shapes.halo(RED), time, (0, 200), 3.4, 0.5)
    stay(fx, horned_skull(), key(0.08, y=210, size=2.2, alpha=0), key(0.28, "InQuad", size=0.9, alpha=1), key(0.38, size=1),
         key(0.7, size=0.94), key(0.8, size=1.04), key(1, size=1))
    for index, (character, x) in enumerate(spaced("BOSS")):
        time = 0.18 + index * 0.06
        stay(fx, letter(character, BRASS), key(time, x=x * 2.2, y=4, size=2.6, alpha=0), key(time + 0.14, "InQuad", x=x * 1.15, size=1.12, alpha=1))
    spray(fx, shapes.streak(RED), 0.32, 12, 440, (0, 60), 1.6)
