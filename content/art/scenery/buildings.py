"""What people have built. Every prop stands on its origin."""
from kit.palette import BONE, BRASS, ORANGE, PARCHMENT, RED, SLATE, STONE, WOOD, YELLOW, Shades
from kit.svg import clipped, ellipse, fill, glow, gradient, rounded, stroke

from .paint import WHITE, at, box, edge_of, limb, solid

TILES = Shades("#f59a6c", "#d9614a", "#9c3f3f")
SANDSTONE = Shades("#ffe9bd", "#e8bf86", "#b98558")


def arch(x, y, half, height):
    """Path data of a round-topped opening that stands on (x, y)."""
    return f"M{x - half:g} {y:g}v{half - height:g}a{half:g} {half:g} 0 0 1 {2 * half:g} 0v{height - half:g}Z"


def masonry(left, top, width, height, color, course=26, opacity=0.5):
    """The joints between blocks of stone."""
    lines = []
    for row, y in enumerate(range(top, top + height, course)):
        lines.append(f"M{left} {y}h{width}")
        lines += [f"M{x} {y}v{course}" for x in range(left + row % 2 * course, left + width, course * 2)]
    return stroke("".join(lines), color, 2, opacity)


def window(x, y, half, light=YELLOW.base):
    return glow(x, y - half, half * 4, light, 0.4) + fill(arch(x, y, half, half * 3), light) + stroke(arch(x, y, half, half * 3), SLATE.dark, 2.5, 0.7)


def cottage():
    beams = stroke("M-70 -44H70M-30 -90V0M34 -90V0M-70 -44L-30 -84M70 -44L34 -84", WOOD.base, 5)
    shingles = stroke("".join(f"M-100 {y}" + "q10 12 20 0" * 10 for y in (-136, -116, -96)), TILES.dark, 2, 0.7)
    return (solid(box(36, -176, 22, 60), STONE, depth=3) + solid(box(-72, -90, 144, 92), PARCHMENT, beams)
            + solid(arch(2, 2, 17, 54), WOOD, depth=3) + window(-51, -12, 8) + window(53, -12, 8)
            + solid("M-94 -74Q-66 -110 -54 -156Q0 -148 54 -156Q66 -110 94 -74Q0 -84 -94 -74Z", TILES, shingles))


def windmill():
    sail = limb("M0 0V-132", WOOD, 5) + solid(box(4, -130, 32, 98), BONE, stroke("M4 -106h32M4 -82h32M4 -58h32M20 -130v98", WOOD.light, 2), depth=2)
    return (solid("M-56 2L-36 -170H36L56 2Z", PARCHMENT, masonry(-60, -170, 120, 170, PARCHMENT.dark, 22), depth=10)
            + solid(arch(0, 2, 16, 50), WOOD, depth=3) + window(0, -84, 8) + solid("M-48 -164Q-34 -210 0 -228Q34 -210 48 -164Z", TILES)
            + "".join(at(0, -176, sail, 1, turn) for turn in (35, 125, 215, 305)) + solid(ellipse(0, -176, 10), BRASS, depth=2))


def fence():
    posts = "".join(at(x, 0, solid("M-8 3V-52L0 -62L8 -52V3Z", WOOD, depth=3), 1, turn) for x, turn in ((-90, -4), (-30, 2), (30, -2), (90, 5)))
    return limb("M-108 -40L108 -43M-108 -18L108 -16", WOOD, 7) + posts


def pennant(shades):
    return stroke("M0 0V-46", SLATE.dark, 3) + fill("M1 -46Q16 -52 24 -42Q34 -36 46 -42Q34 -24 20 -30Q10 -34 1 -28Z", shades.base)


def tower(walls, roof, light, height, half=30, peak=90):
    cone = f"M{-half - 12} {-height}Q-10 {-height - peak * 0.4:g} 0 {-height - peak}Q10 {-height - peak * 0.4:g} {half + 12} {-height}Q0 {10 - height} {-half - 12} {-height}Z"
    return (solid(box(-half, -height, half * 2, height), walls, masonry(-half, -height, half * 2, height, walls.dark, 18, 0.35), depth=8, line=2)
            + solid(box(-half - 6, -height, half * 2 + 12, 22), walls, depth=4, line=2) + at(0, 6 - height - peak, pennant(RED), 0.7)
            + solid(cone, roof, line=2) + "".join(window(0, y, 6, light) for y in range(66 - height, -60, 70)))


def castle(walls, roof, light=YELLOW.base, peak=90):
    battlements = "M-150 4V-104" + "h15v12h15v-12" * 10 + "V4Z"
    keep = "".join(at(x, 0, tower(walls, roof, light, height, half, peak)) for x, height, half in ((-72, 220, 26), (78, 250, 26), (0, 310, 38)))
    corners = "".join(at(x, 4, tower(walls, roof, light, 150, 28, peak)) for x in (-150, 150))
    return keep + solid(battlements, walls, masonry(-150, -92, 300, 96, walls.dark, 18, 0.35), line=2) + window(0, 4, 22, light) + corners


def stilt_hut():
    thatch = Shades("#c9bb6a", "#968c48", "#5f6238")
    return (limb("M-52 4L-46 -80M50 4L44 -80M-50 -10L44 -66M50 -10L-44 -66", WOOD, 8)
            + solid("M-58 -80L-64 -170H62L56 -80Z", WOOD, stroke("".join(f"M{x} -170v90" for x in range(-44, 60, 20)), WOOD.dark, 2))
            + solid(rounded(-78, -84, 156, 13, 5), WOOD, depth=3) + window(-2, -98, 14)
            + solid("M-96 -150Q-34 -200 6 -272Q36 -200 94 -148L62 -156L50 -144L26 -156L0 -146L-24 -158L-48 -144L-62 -156Z", thatch,
                    stroke("M0 -240L-40 -170M8 -230L4 -170M16 -226L46 -170", thatch.dark, 2)))


def column(stone, height=240, broken=False):
    top = f"L-26 {-height}l16 -16l12 18l14 -8l10 22" if broken else f"V{-height}H26"
    flutes = stroke("".join(f"M{x} -20V{-height - 20}" for x in (-12, 1, 14)), stone.dark, 3, 0.6)
    capital = "" if broken else solid(f"M-28 {16 - height}l-12 -16v-14h80v14l-12 16Z", stone, depth=4)
    return solid(f"M-26 -10{top}V-10Z", stone, flutes, stroke("M-26 -90l18 8l8 -8l12 6", edge_of(stone), 2)) + capital + solid(rounded(-40, -22, 80, 25, 5), stone, depth=4)


def temple_gate(stone):
    frieze = stroke("M-126 -268" + "h12v-14h12v14" * 10, "#2fa3a8", 4)
    return (at(-92, 0, column(stone)) + at(92, 0, column(stone)) + solid("M-128 -294L0 -360L52 -334L44 -318L70 -310L66 -294Z", stone)
            + solid("M-142 -254V-296H112L124 -280L116 -270L136 -254Z", stone, frieze) + solid(ellipse(-4, -320, 15), BRASS, depth=3))


def pyramid(stone):
    body = "M-220 20L0 -220L220 20Z"
    return clipped(body, fill(body, stone.light), fill("M0 -220L64 20H220Z", stone.dark),
                   stroke("".join(f"M-220 {-y}h440" for y in range(0, 200, 22)), stone.base, 2.5, 0.7), fill(box(-60, -220, 120, 42), BRASS.base, 0.8))


def lighthouse():
    stripes = fill("M-60 -40L60 -62V-104L-60 -82ZM-60 -124L60 -146V-188L-60 -166Z", RED.base, 0.9)
    return (glow(0, -236, 110, YELLOW.light, 0.8) + solid("M-44 2L-26 -210H26L44 2Z", Shades(WHITE, BONE.light, "#c3c4d6"), stripes, depth=9)
            + solid(box(-19, -252, 38, 42), YELLOW, stroke("M-6 -252v42M7 -252v42", SLATE.base, 2), depth=2) + solid(rounded(-37, -216, 74, 12, 4), SLATE, depth=2)
            + solid("M-28 -250Q-20 -276 0 -284Q20 -276 28 -250Z", RED, depth=4) + solid(arch(0, 2, 12, 36), WOOD, depth=2))


def ship():
    return (limb("M0 -20V-160M70 -34L112 -56", WOOD, 4) + at(0, -140, pennant(RED), 0.8) + solid("M-44 -140H40Q62 -96 42 -48H-46Q-24 -96 -44 -140Z", BONE)
            + solid("M50 -130L106 -56L58 -50Q68 -90 50 -130Z", BONE, depth=3) + solid("M-88 -50H-52L-46 -34H88Q72 -4 52 2H-62Q-84 -16 -88 -50Z", WOOD, depth=4))


def barrel():
    return solid("M-24 2Q-36 -32 -24 -66H24Q36 -32 24 2Z", WOOD, stroke("M-10 2Q-14 -32 -10 -66M10 2Q14 -32 10 -66", WOOD.dark, 2),
                 stroke("M-34 -52H34M-34 -13H34", SLATE.light, 6), depth=4)


def flame(shades):
    return (glow(0, -34, 130, shades.base, 0.55) + gradient("M0 0Q-34 -4 -26 -40Q-20 -30 -14 -34Q-18 -64 6 -88Q4 -62 18 -50Q22 -54 22 -62Q44 -8 0 0Z", shades.base, shades.light)
            + fill("M0 -2Q-18 -8 -8 -28Q0 -36 2 -50Q24 -12 0 -2Z", WHITE, 0.85))


def brazier(stone, fire=ORANGE):
    return (at(0, -108, flame(fire)) + solid("M-28 2V-12L-12 -22V-84H12V-22L28 -12V2Z", stone, depth=4)
            + solid("M-40 -114H40Q34 -80 0 -80Q-34 -80 -40 -114Z", BRASS, depth=5))


def hanging_banner(cloth):
    """Hangs from its origin."""
    emblem = fill("M-22 96L-26 60L-11 76L0 52L11 76L26 60L22 96Z", BRASS.base) + stroke("M-20 106H20", BRASS.base, 5)
    return (solid("M-44 0H44V196L0 164L-44 196Z", cloth, stroke("M-34 0V176L0 151L34 176V0", BRASS.base, 3), emblem)
            + limb("M-54 0H54", BRASS, 7))


def railings(iron):
    return limb("M-110 -22H110M-110 -78H110", iron, 4) + "".join(
        limb(f"M{x} 0V-98", iron, 4) + solid(f"M{x - 7} -96L{x} -120L{x + 7} -96Z", iron, depth=2, line=2) for x in range(-96, 97, 32))


def rune_stone(stone, light):
    runes = "M-8 -122V-84M-8 -118L12 -106L-8 -96M-12 -66L10 -42M10 -66L-12 -42"
    return solid("M-38 3L-32 -122L-6 -152L28 -130L40 3Z", stone, depth=8) + glow(0, -82, 70, light, 0.5) + stroke(runes, light, 4)
