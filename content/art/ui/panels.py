"""Surfaces: dialog frames, cards, wells, plates, ribbons and the page backdrop."""
from kit.icon import WHITE, bead, blurred, line, paired, part, place, sticker, twinkle
from kit.palette import BLUE, BRASS, GREEN, INK, PARCHMENT, PURPLE, RED, SLATE, STONE, WOOD, Shades, mix
from kit.svg import clipped, ellipse, fill, glow, gradient, group, rounded, shaded, stroke, svg

PAPER = Shades("#fffdf4", PARCHMENT.light, "#e6cc9a")
SUNKEN_PAPER = Shades("#fff3d2", "#e5cb98", "#c9a66e")
RAISED_SLATE = Shades("#6d78a3", "#49527a", "#333955")
SUNKEN_SLATE = Shades("#4f5878", "#23263e", "#171829")
HONEY = Shades("#fff9d0", "#ffe58c", "#e8b247")


def in_corners(width, height, ornament):
    """An ornament drawn for the upper left corner, mirrored into all four."""
    return "".join(group(ornament, transform=f"translate({x} {y}) scale({-1 if x else 1} {-1 if y else 1})")
                   for x in (0, width) for y in (0, height))


def brass_corner():
    cap = "M7 40Q7 7 40 7H92Q108 9 104 22Q100 30 110 36Q100 50 80 46H62Q46 46 46 62V80Q50 100 36 110Q30 100 22 104Q9 108 7 92Z"
    scroll = line("M56 26H76Q88 26 86 35M26 56V76Q26 88 35 86", BRASS.dark, 3.5)
    return shaded(cap, BRASS, scroll, depth=4) + bead(31, 31, 12, RED)


def sheet(path, body):
    """The face of a panel, shaded where its frame overhangs it."""
    return clipped(path, gradient(path, mix(body.base, body.light, 0.6), body.base), blurred(16, stroke(path, body.dark, 40, 0.6)),
                   place(stroke(path, INK, 12, 0.18), x=2, y=5))


def dialog(body):
    side = 560

    def ring(inset, radius):
        return rounded(inset, inset, side - 2 * inset, side - 2 * inset, radius)

    grain = line("M120 24H260M300 29H440M130 532H220M250 537H430M24 130V250M29 290V430M532 130V300M537 330V430", WOOD.dark, 2.5, 0.7)
    flourish = line("M62 112V84Q62 62 84 62H112", body.dark if body is PARCHMENT else body.light, 3, 0.8)
    return svg(side, side, shaded(ring(12, 34), WOOD, grain, depth=6, outline=6), sheet(ring(42, 16), body),
               stroke(ring(42, 16), INK, 11), stroke(ring(42, 16), BRASS.base, 4), in_corners(side, side, flourish + brass_corner()),
               slices="120 120 120 120")


def panel(body):
    """A slimmer frame, for the blocks of a page."""
    side = 320
    inner = rounded(20, 20, side - 40, side - 40, 14)
    cap = shaded("M3 26Q3 3 26 3H52Q56 22 38 24Q24 24 24 38Q22 56 3 52Z", BRASS, fill(ellipse(17, 17, 4), BRASS.dark), depth=3, outline=4)
    return svg(side, side, shaded(rounded(5, 5, side - 10, side - 10, 24), WOOD, depth=4), sheet(inner, body), stroke(inner, INK, 4),
               in_corners(side, side, cap), slices="64 64 64 64")


def card(shades, edge):
    face = rounded(3, 3, 154, 149, 22)
    return svg(160, 160, fill(rounded(3, 9, 154, 150, 22), INK, 0.22),
               clipped(face, fill(face, shades.dark), fill(rounded(3, 3, 154, 141, 22), shades.light),
                       fill(rounded(3, 10, 154, 134, 22), shades.base)), stroke(face, edge, 4), slices="32 32 32 36")


def well(shades, side=120, radius=22):
    hollow = rounded(1, 1, side - 2, side - 5, radius)
    border = radius + 6
    return svg(side, side, fill(rounded(1, 4, side - 2, side - 5, radius), shades.light),
               clipped(hollow, fill(hollow, shades.dark), fill(rounded(3, 8, side - 4, side, radius), shades.base)),
               slices=f"{border} {border} {border} {border}")


def pill(color, edge, opacity=1):
    shape = rounded(3, 3, 114, 54, 27)
    return svg(120, 60, fill(shape, color, opacity), stroke(shape, edge, 4), slices="30 29 30 29")


def planks(width, height, courses):
    """Boards laid lengthwise with staggered joints."""
    drawn = []
    tall = height / courses
    for course in range(courses):
        top = course * tall
        tone = mix(WOOD.base, WOOD.dark, 0.12 + 0.2 * (course % 2))
        drawn += [fill(f"M0 {top}h{width}v{tall}H0Z", tone), line(f"M0 {top + 4}H{width}", WOOD.light, 3, 0.45),
                  line(f"M0 {top}H{width}", WOOD.dark, 4)]
        for x in range(-120 + course * 170 % 300, width, 410):
            drawn += [line(f"M{x} {top}v{tall}", WOOD.dark, 4),
                      line(f"M{x + 40} {top + tall * 0.4}q70 -8 140 0t110 -2M{x + 170} {top + tall * 0.72}q60 7 180 -2", WOOD.dark, 2.5, 0.55)]
    return "".join(drawn)


def brass_rail(y, width=1080):
    return shaded(f"M-20 {y}H{width + 20}v20H-20Z", BRASS, depth=4) + "".join(bead(x, y + 10, 7, BRASS) for x in range(108, width, 216))


def top_bar():
    return svg(1080, 180, blurred(4, fill("M-20 120H1100V170H-20Z", INK, 0.5)), planks(1080, 150, 3), brass_rail(142), slices="0 0 0 44")


def bottom_bar():
    return svg(1080, 230, blurred(4, fill("M-20 10H1100V60H-20Z", INK, 0.45)), place(planks(1080, 204, 3), y=26), brass_rail(14),
               slices="0 44 0 0")


def plate():
    nails = "".join(bead(x, 48, 7, BRASS) for x in (26, 214))
    return svg(240, 100, shaded(rounded(4, 4, 232, 90, 22), WOOD, line("M50 26H130M110 72H190", WOOD.dark, 2.5, 0.5), depth=5), nails,
               slices="44 28 44 30")


def nav_plate(shades, rim):
    arch = "M6 196V44Q6 6 44 6H156Q194 6 194 44V196Z"
    inside = "M17 200V46Q17 17 46 17H154Q183 17 183 46V200Z"
    return svg(200, 190, shaded(arch, rim, depth=3), gradient(inside, shades.dark, shades.base), clipped(inside, glow(100, 110, 100, shades.light, 0.8)),
               stroke(inside, INK, 4), slices="50 50 50 10")


def ribbon(cloth):
    tail = (part("M250-26H352L326 16L352 60H250Z", Shades(cloth.base, mix(cloth.base, cloth.dark, 0.55), cloth.dark))
            + part("M250 60L290 40H250Z", Shades(cloth.dark, mix(cloth.dark, INK, 0.5), INK)))
    band = "M-280-60H280Q292-60 292-48V34Q292 44 280 44H-280Q-292 44-292 34V-48Q-292-60-280-60Z"
    trim = line("M-300-48H300M-300 32H300", BRASS.base, 4) + fill("M-300-44H300V-14H-300Z", WHITE, 0.12)
    return svg(720, 140, sticker(paired(tail), part(band, cloth, trim), paired(twinkle(262, -8, 15, BRASS.light))),
               centred=True, slices="130 0 130 0")


def backdrop(stone, light):
    """A castle wall in torchlight."""
    blocks = []
    for row in range(18):
        for column in range(-1, 5):
            tone = mix(stone.base, stone.light, (row * 7 + column * 5) % 4 * 0.1)
            block = rounded(column * 240 + row % 2 * 120 + 5, row * 130 + 5, 230, 120, 18)
            blocks += [place(fill(block, stone.light, 0.5), y=-3), fill(block, tone)]
    wall = "M0 0H1080V2340H0Z"
    return svg(1080, 2340, fill(wall, mix(stone.base, stone.dark, 0.55)), *blocks, glow(540, 700, 800, light, 0.4, 900),
               blurred(90, stroke(wall, stone.dark, 220, 0.75)), detail=0.5)


def bubble():
    body = rounded(4, 4, 192, 146, 36)
    return svg(200, 160, fill(rounded(4, 12, 192, 146, 36), INK, 0.3), shaded(body, PAPER, depth=5), slices="48 48 48 54")


def bubble_tail():
    """Overlaps the lower edge of the bubble, hiding its outline there."""
    return svg(64, 56, fill("M6 0H58V12L32 50L6 12Z", PAPER.base), fill("M58 7V12L32 50L30 42L52 7Z", PAPER.dark), stroke("M3 12H6L32 50L58 12H61"))


def toast():
    body = rounded(4, 4, 232, 102, 40)
    return svg(240, 110, fill(body, SLATE.dark, 0.94), stroke(body, INK, 8), stroke(body, BRASS.base, 3.5), slices="48 48 48 48")


def divider(color):
    taper = fill("M22-3L296 0L22 3Z", color) + fill(ellipse(26, 0, 5), color)
    return svg(600, 24, paired(taper), fill("M0-11L13 0L0 11L-13 0Z", color), centred=True)


def slot(shades):
    return svg(160, 160, shaded(rounded(6, 6, 148, 148, 24), shades, depth=-5, outline=0), stroke(rounded(6, 6, 148, 148, 24), shades.dark, 4),
               slices="36 36 36 36")


def selection():
    ring = rounded(14, 14, 156, 156, 26)
    bracket = part("M8 54V32Q8 8 32 8H54V20H36Q20 20 20 36V54Z", HONEY, depth=2)
    return svg(184, 184, blurred(4, stroke(ring, HONEY.base, 12)), stroke(ring, HONEY.light, 5), in_corners(184, 184, bracket), slices="60 60 60 60")


def spotlight():
    """A sheet with a rounded window, 20 in from its edge, to tint like the dimming around it."""
    sheet = f'<path d="M0 0H160V160H0Z{rounded(20, 20, 120, 120, 30)}" fill="#ffffff" fill-rule="evenodd"/>'
    return svg(160, 160, sheet, slices="60 60 60 60")


def portrait_ring():
    ring = ellipse(0, 0, 80)
    return svg(180, 180, stroke(ring, INK, 19), stroke(ring, BRASS.dark, 11), place(stroke(ring, BRASS.base, 7), x=-1, y=-1),
               line("M-70-40A80 80 0 0 1-20-78", BRASS.light, 5), centred=True)


def pedestal():
    joints = line("M-150 36V80M-55 52V90M55 52V90M150 36V80", STONE.dark, 4)
    return svg(440, 170, glow(0, 36, 220, INK, 0.6, 48), shaded("M-196-20V14A196 52 0 0 0 196 14V-20Z", STONE, joints),
               shaded(ellipse(0, -20, 196, 52), STONE, line(ellipse(0, -20, 160, 38), BRASS.base, 5), depth=-4), centred=True)


def pictures():
    return {
        "dialog": dialog(PARCHMENT), "dialog_dark": dialog(SLATE), "panel": panel(PARCHMENT), "panel_dark": panel(SLATE),
        "card": card(PAPER, "#b08a55"), "card_dark": card(RAISED_SLATE, SUNKEN_SLATE.dark), "card_gold": card(HONEY, BRASS.dark),
        "well": well(SUNKEN_PAPER), "well_dark": well(SUNKEN_SLATE), "row": well(SUNKEN_PAPER, 60, 14), "row_dark": well(SUNKEN_SLATE, 60, 14),
        "pill": pill(SUNKEN_SLATE.base, BRASS.dark), "pill_shade": pill(INK, "none", 0.65), "plate": plate(),
        "top_bar": top_bar(), "bottom_bar": bottom_bar(), "nav_on": nav_plate(BLUE, BRASS), "nav_off": nav_plate(SLATE, WOOD),
        "ribbon": ribbon(RED), "ribbon_blue": ribbon(BLUE), "ribbon_green": ribbon(GREEN), "ribbon_purple": ribbon(PURPLE),
        "backdrop": backdrop(Shades("#5876ab", "#3d548a", "#1e274b"), "#9fdcff"),
        "backdrop_shop": backdrop(Shades("#7f5cb0", "#583c8c", "#2b1d4d"), "#ffb8ec"),
        "bubble": bubble(), "bubble_tail": bubble_tail(), "toast": toast(),
        "divider": divider("#bf9a62"), "divider_dark": divider(RAISED_SLATE.light),
        "slot": slot(SUNKEN_PAPER), "slot_dark": slot(SUNKEN_SLATE), "selection": selection(), "spotlight": spotlight(),
        "portrait_ring": portrait_ring(), "pedestal": pedestal(),
        "white": svg(8, 8, fill("M0 0H8V8H0Z", WHITE), slices="2 2 2 2"),
        "rounded": svg(64, 64, fill(rounded(0, 0, 64, 64, 22), WHITE), slices="24 24 24 24"),
        "disc": svg(160, 160, fill(ellipse(80, 80, 79), WHITE)),
    }
