"""A rattling warrior with lights in its eye sockets."""
from kit import arms
from kit.figure import ball, cel, dot, line, put, scatter, shades, tube
from kit.ornaments import (SNOW, crown, crystal, crystals, flame, flower, gem, horn, leaf, orb, ram_horn, skull, spike,
                           sun)
from kit.palette import (BLUE, BONE, BRASS, FOREST, ICE, INK, LEATHER, ORANGE, PINK, PURPLE, RED, SHADOW, SLATE, STEEL,
                         STONE, TEAL, WOOD, YELLOW)
from kit.svg import fill

from . import rigs
from .features import BRONZE, CHAR, LIGHTS, MOSS, drape, expressions, eyes, headdress, helm, ruff, slash, socket

SKULL = (
    "M-52 -60C-54 -98 -22 -110 6 -110C42 -110 62 -90 62 -58Q64 -34 50 -28L48 -14Q16 -8 -14 -14L-18 -26Q-50 -28 -52 -60Z"
)
RIG = rigs.biped(
    ((-14, -54), (14, -54)), (2, -122), ((-28, -110), (24, -108)), (66, -84), 140, size=1.17, weapon_turn=-30, pace=0.75
)


def bone(path, color, *knuckles):
    return tube(path, color, 8) + "".join(ball(x, y, 6.5, color) for x, y in knuckles)


def jaw(color, drop):
    teeth = line("M0 -12L0 -3M12 -11L12 -2M24 -11L24 -2M36 -12L36 -3", INK, 2.2)
    return (
        fill(f"M-12 -14L46 -14L44 {drop - 8}L-10 {drop - 8}Z", INK)
        + put(0, drop, cel("M-16 -14Q16 -8 48 -14Q50 6 20 7Q-14 8 -16 -14Z", color, teeth))
        + fill("M24 -42L31 -29L18 -29Z", INK)
    )


def _skin(theme, color, cloth, hat, weapon, shield="", costume="", caped=False, behind=""):
    ribs = cel(
        "M-28 -116Q0 -124 28 -116Q34 -90 20 -76L6 -86L-16 -76Q-34 -88 -28 -116Z",
        color,
        line("M-28 -104Q-12 -98 0 -104M12 -104L30 -104M-26 -91Q-12 -87 0 -93M12 -93L28 -92", INK, 3.6),
    )
    hips = (
        cel("M-27 -64Q0 -58 28 -64L32 -36L18 -44L8 -28L-4 -44L-18 -32L-22 -44L-32 -38Z", cloth)
        + tube("M-26 -63Q0 -56 27 -63", LEATHER, 6)
        + ball(8, -59, 6, BRASS)
    )
    cranium = cel(
        SKULL,
        color,
        line("M-20 -106L-16 -90L-26 -82M0 -22L0 -10M12 -21L12 -10M24 -21L24 -10M36 -22L36 -10", INK, 2.2),
        dot(-34, -46, 6, color.dark, 9),
    )
    cape = cel(
        "M14 -122L-26 -124C-56 -100 -60 -60 -82 -30L-60 -36L-58 -12L-42 -28L-28 -8L-16 -28L16 -20Z",
        cloth,
        line("M-32 -104Q-46 -70 -52 -40", cloth.dark),
    )
    return {
        "head": behind + cranium + hat,
        "body": tube("M2 -124L2 -60", color, 9) + ribs + hips + costume,
        "back": cape if caped else "",
        "leg": bone("M-14 -54L-11 -30L-16 -8", color, (-11, -30)) + cel("M-26 0Q-26 -14 -14 -13Q4 -12 6 0Z", color),
        "arm": bone("M-28 -110L-44 -90L-40 -68", color, (-29, -110), (-44, -90))
        + ball(-39, -63, 10, color)
        + put(-42, -70, shield, size=0.9),
        "far_arm": bone("M24 -108L42 -88L64 -84", color, (42, -88)),
        "weapon": weapon + ball(0, 0, 10, color),
        "trail": slash(150, -120),
        **expressions(
            lambda slant: eyes(0, -56, 42, LIGHTS[theme], slant, 0.84, socket), jaw(color, 0), jaw(color, 12), 4
        ),
    }


def skins():
    tricorn = cel(
        "M-74 -74Q-56 -92 -46 -124Q4 -150 54 -126Q62 -98 80 -84Q40 -76 14 -92Q-24 -70 -74 -74Z",
        FOREST,
        line("M-74 -76Q-24 -72 14 -94Q40 -78 80 -86", MOSS.base, 9),
    ) + put(8, -116, skull(), size=0.8)
    anchor = (
        tube("M0 20L0 -100M-16 -20L16 -20M-32 -74Q-26 -104 0 -104Q26 -104 32 -74", STONE, 9)
        + scatter(spike(STONE), (-31, -78, -170, 0.7), (31, -78, 170, 0.7))
        + put(0, -104, drape(MOSS, 24))
    )
    wraps = tube("M-26 -102L24 -92M-22 -82L22 -88", BONE, 6) + cel(
        "M-30 -122L30 -122Q32 -100 2 -98Q-30 -100 -30 -122Z", TEAL, line("M-30 -108Q0 -94 30 -108", BRASS.base, 6)
    )
    hood = cel("M66 -50C84 -140 -50 -150 -66 -80Q-76 -30 -56 6L20 10Z", SHADOW)
    return [
        _skin(
            0,
            BONE,
            WOOD,
            put(2, -88, helm(STONE, WOOD), turn=-7)
            + put(-14, -126, leaf(), turn=-30, size=0.7)
            + put(-8, -128, flower(PINK)),
            arms.sword("straight", STONE, WOOD),
            arms.shield("round", WOOD, STONE, ball(0, 0, 8, STONE)),
        ),
        _skin(1, shades("#c4d19a"), FOREST, tricorn, anchor, costume=put(-22, -116, drape(MOSS, 22)), caped=True),
        _skin(
            2,
            shades("#ecd09a"),
            BONE,
            put(4, -82, headdress()),
            arms.sword("sickle", BRASS, BRONZE, TEAL),
            arms.shield("tower", TEAL, BRASS, put(0, 0, sun(), size=0.55)),
            wraps,
        ),
        _skin(
            3,
            shades("#d5ecf7"),
            BLUE,
            put(2, -120, crystals(ICE), size=0.85)
            + put(48, -102, horn(ICE), flip=True, size=0.8)
            + put(4, -86, helm(BLUE, STEEL))
            + put(-40, -102, horn(ICE)),
            arms.axe(ICE, SLATE, True),
            costume=ruff(0, -116, 34, 10, SNOW) + put(-34, -118, crystal(ICE), turn=-60, size=0.6),
            caped=True,
        ),
        _skin(
            4,
            shades("#8a747c"),
            RED,
            put(-38, -84, ram_horn(CHAR), size=0.9),
            arms.sword("wavy", ORANGE, SLATE, YELLOW, "winged"),
            arms.shield("spiked", CHAR, ORANGE, put(0, 16, flame(), size=0.6)),
            behind=scatter(flame(RED, ORANGE), (-32, -84, -35, 1.3), (40, -90, 22, 1.1))
            + put(2, -88, flame(), size=1.5),
        ),
        _skin(
            5,
            BONE,
            PURPLE,
            put(6, -98, crown(BRASS, PINK), size=1.4, turn=-3),
            arms.staff(put(0, 0, orb(PINK, 13)) + arms.trident_head(BRASS), SLATE, BRASS, 84),
            caped=True,
            behind=hood,
            costume=cel("M-30 -120L-6 -116L-4 -16L-44 -20Z", SHADOW)
            + cel("M30 -120L16 -116L20 -16L40 -22Z", SHADOW)
            + put(6, -106, gem(PINK)),
        ),
    ]
