"""The frames behind items: one for each rarity with its glow, the plain ones, and the empty slots."""
from kit.icon import WHITE, around, bead, blurred, paired, part, place, twinkle
from kit.motifs import GOLD
from kit.palette import BLUE, BRASS, INK, PARCHMENT, RED, SLATE, STONE, WOOD, Shades, mix
from kit.svg import clipped, fill, glow, gradient, rounded, shaded, stroke, svg

from . import garments, gear
from .looks import PHYSICAL

SIZE = 160
OUTER = rounded(-74, -74, 148, 148, 24)
INNER = rounded(-64, -64, 128, 128, 16)
RARITIES = {
    "ordinary": Shades("#e9e8ee", "#a9a9b8", "#6d6c82"), "rare": Shades("#b0f5a8", "#3fc46c", "#227a4c"),
    "superior": Shades("#a8ecff", "#2fb0ee", "#2463b4"), "epic": Shades("#e6c2ff", "#ac68ee", "#6535a8"),
    "legendary": Shades("#fff0a0", "#ffb81f", "#c26a14"), "mythic": Shades("#ffb08a", "#f4502c", "#9c1c34"),
}
SLOTS = {"head": garments.helm, "chest": garments.armor, "hand": garments.gloves, "torque": gear.amulet, "ring": gear.ring,
         "shoes": garments.boots, "weapon": gear.sword, "deputy": gear.shield}


def plate(rim, top, bottom):
    return (shaded(OUTER, rim, depth=4) + gradient(INNER, top, bottom) + clipped(INNER, place(stroke(INNER, INK, 10, 0.22), y=3))
            + stroke(INNER, mix(rim.dark, INK, 0.6), 3))


def ornaments(rank, shades):
    """Rarer frames are richer, so that rarity does not rest on colour alone."""
    stud = bead(-64, -64, 6, shades)
    bracket = part("M-77-42V-56Q-77-77-56-77H-42L-48-64Q-64-64-64-48Z", shades if rank < 4 else GOLD, depth=2)
    crest = paired(part("M0-60V-76L30-77Q24-62 0-60Z", GOLD, depth=2)) + bead(0, -68, 9, RED if rank == 4 else BLUE)
    thorn = part("M-78-78L-52-68L-58-58L-68-52Z", GOLD, depth=2)
    return ("", around(4, stud), around(4, bracket), around(4, bracket, stud), around(4, bracket) + crest,
            around(4, bracket, thorn, bead(-62, -62, 6, RED)) + crest)[rank]


def rarity_frame(rank, shades):
    return svg(SIZE, SIZE, plate(shades, shades.dark, mix(shades.base, shades.dark, 0.15)), ornaments(rank, shades), centred=True)


def rarity_glow(rank, shades):
    rays = around(6 + 2 * rank, fill("M0 0L-9-90H9Z", shades.light, 0.32)) if rank >= 2 else ""
    sparks = [twinkle(*spot) for spot in ((47, -45, 8), (-48, 44, 7), (-50, -24, 5))[:max(0, rank - 2)]]
    return svg(SIZE, SIZE, clipped(rounded(-60, -60, 120, 120, 20), blurred(1.5, rays), glow(0, 0, 68, shades.light, 0.6 + 0.08 * rank)), *sparks,
               centred=True)


def empty_frame(*hint):
    return svg(SIZE, SIZE, plate(Shades("#737da6", SLATE.light, SLATE.base), SLATE.dark, SLATE.base), *hint, centred=True)


def engraved(body):
    """The body in two quiet shades of slate."""
    return ('<filter id="engraved" color-interpolation-filters="sRGB"><feColorMatrix '
            'values=".1 .2 .04 0 .13 .1 .21 .04 0 .14 .12 .25 .05 0 .23 0 0 0 1 0"/></filter>'
            f'<g filter="url(#engraved)">{place(body, scale=0.86)}</g>')


def pictures():
    drawn = {"none": empty_frame(),
             "woodKuang": svg(SIZE, SIZE, plate(WOOD, PARCHMENT.dark, PARCHMENT.base), glow(0, 0, 60, WHITE, 0.6), around(4, bead(-64, -64, 6, BRASS)),
                              centred=True)}
    for rank, (name, shades) in enumerate(RARITIES.items()):
        drawn |= {name: rarity_frame(rank, shades), f"{name}Light": rarity_glow(rank, shades)}
    blank = PHYSICAL[1]._replace(metal=STONE, cloth=STONE, trim=STONE, jewel=STONE, emblem=bead(0, 0, 40, STONE))
    return drawn | {f"frame_empty_{slot}": empty_frame(engraved(kind(blank, 1))) for slot, kind in SLOTS.items()}
