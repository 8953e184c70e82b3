"""Each hero's artifact, which gains ornaments with every level from 0 to 5."""
from kit.figure import WHITE, ball, both_sides, cel, dot, flat, line, put, scatter, shades, star, tube
from kit.ornaments import SNOW, crescent, flame, gem, leaf, skull, sun
from kit.palette import BLUE, FOREST, ICE, LEATHER, PARCHMENT, RED, WOOD
from kit.svg import ellipse, fill

CLAY = shades("#cf7f4e")


def _block(x, y, width, height, corner):
    """A rounded rectangle in absolute path data, which `cel` can measure."""
    right, foot = x + width, y + height
    return (
        f"M{x + corner} {y}L{right - corner} {y}Q{right} {y} {right} {y + corner}"
        f"L{right} {foot - corner}Q{right} {foot} {right - corner} {foot}"
        f"L{x + corner} {foot}Q{x} {foot} {x} {foot - corner}L{x} {y + corner}Q{x} {y} {x + corner} {y}Z"
    )


def tablet(metal, jewel, level):
    outline = "M-50 66L-52 -36Q-50 -68 0 -68Q50 -68 52 -36L50 66Z"
    chipped = "M-50 66L-52 -36Q-50 -68 0 -68L20 -66L26 -50L42 -50Q52 -44 52 -36L50 48L36 54L34 66Z"
    ink = jewel.light if level > 2 else CLAY.dark
    script = line("M-32 30L-16 30M-8 30L-2 30M6 30L32 30M-32 46L-24 46M-16 46L8 46M16 46L26 46", ink, 5)
    helm = cel("M-22 12L-22 -14Q-22 -34 0 -34Q22 -34 22 -14L22 12L7 18L6 -4L16 -12L-16 -12L-6 -4L-7 18Z", metal)
    crest = cel("M-4 -34L-20 -46Q0 -62 20 -46L4 -34Z", RED if level else CLAY)
    slab = cel(
        outline if level else chipped,
        CLAY,
        script,
        line(outline, metal.base, 16) if level > 1 else line("M-52 -8L-38 -2L-40 10L-32 16", CLAY.dark),
    )
    studs = scatter(gem(jewel, 1.1), (-46, 60), (46, 60), (0, -68)) if level > 1 else ""
    return put(0, 0, slab, crest, helm, studs, turn=-6)


def oracle_scroll(metal, jewel, level):
    sheet = cel(
        "M-46 -52L46 -52Q40 0 46 52L-46 52Q-40 0 -46 -52Z",
        PARCHMENT,
        line("M-28 22L28 22M-28 33L14 33", PARCHMENT.dark, 4),
    )
    rays = put(0, -12, sun(metal, jewel)) if level > 1 else ""
    eye = flat("M-26 -12Q0 -36 26 -12Q0 12 -26 -12Z", WHITE) + ball(0, -12, 10, jewel, dot(-3, -15, 3, WHITE))
    knob = ball(62, 0, 9, metal) + (put(72, 0, gem(jewel), turn=90) if level > 2 else "")
    roller = tube("M-60 0L60 0", metal, 7) + cel(_block(-50, -11, 100, 22, 9), PARCHMENT)
    rollers = scatter(roller + (both_sides(knob) if level else ""), (0, -54), (0, 54))
    return put(0, 0, sheet, rays, eye, rollers, turn=5)


def quiver(metal, jewel, level):
    vane = cel("M0 -62L-11 -74L-11 -98L0 -88L11 -98L11 -74Z", jewel if level else SNOW, line("M0 -62L0 -88"))
    fan = (-9, 9) if level == 0 else (-15, 15, 0) if level < 3 else (-24, 24, -9, 9)
    arrows = scatter(tube("M0 -10L0 -70", WOOD, 4) + vane, *((turn * 0.3, 0, turn) for turn in fan))
    case = cel("M-27 -36L27 -36L21 58Q0 76 -21 58Z", FOREST if level > 1 else LEATHER)
    fittings = cel(_block(-31, -44, 62, 17, 7), metal) + cel("M-22 48Q0 56 22 48L21 60Q0 80 -21 60Z", metal)
    badge = put(0, 8, crescent(metal), size=0.8) if level > 1 else put(0, 20, leaf(), size=0.7 + level * 0.2)
    strap = tube("M24 -24C66 -10 58 44 18 46", LEATHER, 7)
    return put(0, 0, strap, arrows, case, fittings, badge, put(0, -36, gem(jewel)) if level else "", turn=24)


def spell_scroll(metal, jewel, level):
    ink = jewel.dark if level else BLUE.dark
    circle = line(ellipse(0, 0, 29), ink, 4) + flat(star(0, 0, 25), jewel.light if level else PARCHMENT.light, 2.6)
    runes = both_sides(line("M38 -24L44 -16L38 -10M38 8L44 14M44 8L38 22", ink))
    sheet = cel("M-56 -42Q0 -30 56 -42L56 42Q0 54 -56 42Z", PARCHMENT, put(0, 5, circle, runes if level else ""))
    tip = put(0, -66, flame(jewel), size=0.6) if level > 2 else ""
    roller = (
        tube("M0 -58L0 58", metal, 7)
        + cel(_block(-12, -48, 24, 96, 9), BLUE if level > 1 else PARCHMENT)
        + tip
        + scatter(ball(0, 0, 8, jewel if level else metal), (0, -60), (0, 60))
    )
    return put(0, 0, sheet, both_sides(put(60, 0, roller)), turn=-10)


def vial(metal, jewel, level):
    glass = "M-13 -52L13 -52L13 -24C60 -10 58 40 22 62L-22 62C-58 40 -60 -10 -13 -24Z"
    surface = 18 - level * 6
    blood = fill(f"M-60 {surface}Q-24 {surface - 12} 0 {surface}Q24 {surface + 10} 60 {surface}L60 70L-60 70Z", RED.base)
    depths = fill("M-60 44Q0 64 60 24L60 70L-60 70Z", RED.dark) + scatter(dot(0, 0, 4, RED.light), (22, 30), (-20, 38))
    flask = cel(glass, ICE, blood, depths, line("M-24 -8Q-38 2 -37 18", WHITE, 5, 0.85))
    handles = both_sides(tube("M14 -40C44 -58 58 -28 38 -10", metal, 5)) if level > 2 else ""
    stopper = put(0, -66, gem(jewel, 1.7)) if level > 1 else cel(_block(-11, -72, 22, 22, 5), WOOD)
    mounts = cel(_block(-19, -56, 38, 13, 6), metal) + (cel(_block(-28, 56, 56, 14, 6), metal) if level else "")
    return handles + flask + stopper + mounts + (put(0, 28, skull(metal), size=1.1) if level > 1 else "")


ARTIFACTS = {"soldier": tablet, "priest": oracle_scroll, "archer": quiver, "mage": spell_scroll, "assassin": vial}
