"""Things to press, drag or fill: buttons, tabs, bars, switches and fields."""
from kit.icon import WHITE, bead, line, place, rod, sticker
from kit.motifs import GOLD
from kit.palette import BLUE, BONE, BRASS, GREEN, ICE, INK, ORANGE, PURPLE, RED, SLATE, WOOD, Shades, mix
from kit.svg import clipped, ellipse, fill, gradient, rounded, shaded, stroke, svg

from .panels import PAPER, SUNKEN_SLATE

DISABLED = Shades("#c4bcc2", "#9d949f", "#6b6372")
AMBER = Shades("#ffe680", "#fbb326", "#c26c18")
OAK = Shades("#dfa868", "#b3733c", "#75431f")
BUTTON_COLORS = {"green": GREEN, "gold": AMBER, "blue": BLUE, "red": RED, "purple": PURPLE, "wood": OAK}
FILL_COLORS = {"green": GREEN, "gold": GOLD, "blue": BLUE, "red": RED, "purple": PURPLE, "orange": ORANGE, "ice": ICE}
PRESS_DEPTH = 7


def pushed(shades):
    return Shades(mix(shades.light, shades.base, 0.6), mix(shades.base, shades.dark, 0.3), shades.dark)


def key(width, height, radius, shades, sink):
    """A glossy face standing on a thick lip; pressing it sinks the face into the lip."""
    whole = rounded(3, 3 + sink, width - 6, height - 11 - sink, radius)
    face = rounded(3, 3 + sink, width - 6, height - 24, min(radius, (height - 24) / 2))
    return (fill(rounded(3, 12, width - 6, height - 12, radius), INK, 0.3)
            + clipped(whole, fill(whole, shades.dark), gradient(face, mix(shades.base, shades.light, 0.65), shades.base, shades.base),
                      clipped(face, stroke(face, shades.light, 13, 0.55)))
            + stroke(whole))


def button(shades, sink=0):
    shine = place(line("M17 27Q19 18 29 16", WHITE, 6, 0.85), y=sink)
    return svg(200, 120, key(200, 120, 30, shades, sink), shine, slices="38 36 38 42")


def round_button(shades, sink=0, mark=""):
    face = ellipse(0, sink - 5, 44)
    return svg(120, 120, fill(ellipse(0, 5, 54), INK, 0.3), shaded(ellipse(0, 0, 55), BRASS, depth=4),
               place(shaded(face, shades, depth=5, outline=4), y=4), place(line("M-31-14Q-26-28-13-32", WHITE, 5, 0.75), mark, y=sink),
               centred=True)


def tab(shades):
    shape = "M4 104V34Q4 4 34 4H166Q196 4 196 34V104Z"
    return svg(200, 100, gradient(shape, mix(shades.base, shades.light, 0.6), shades.base, mix(shades.base, shades.dark, 0.35)),
               clipped(shape, stroke(shape, shades.light, 16, 0.5)), stroke(shape), stroke("M4 98H196"), slices="40 40 40 14")


def track():
    groove = rounded(2, 2, 116, 40, 20)
    return svg(120, 44, fill(groove, SUNKEN_SLATE.base), clipped(groove, place(stroke(groove, BRASS.dark, 10))), stroke(groove, INK, 4),
               slices="22 21 22 21")


def bar_fill(shades):
    """Nearly square-ended, so that it looks right both sliced and cut off."""
    shape = rounded(0, 0, 240, 32, 9)
    return svg(240, 32, gradient(shape, shades.light, shades.base, shades.base, shades.dark), fill(rounded(6, 4, 228, 7, 3.5), WHITE, 0.4),
               slices="10 0 10 0")


def thin_track():
    return svg(60, 24, fill(rounded(1.5, 1.5, 57, 21, 8), SUNKEN_SLATE.base), stroke(rounded(1.5, 1.5, 57, 21, 8), INK, 3), slices="11 11 11 11")


def switch(shades, knob_x):
    groove = rounded(-84, -34, 168, 68, 34)
    return svg(180, 96, shaded(groove, Shades(shades.base, shades.base, shades.dark), depth=-6), place(sticker(knob()), x=knob_x, y=-2), centred=True)


def knob():
    return shaded(ellipse(0, 0, 38), BRASS, line(ellipse(0, 0, 24), BRASS.dark, 3), depth=5, outline=3) + bead(0, 0, 10, BONE)


def hollow(shape):
    return clipped(shape, fill(shape, PAPER.dark), place(fill(shape, PAPER.light), x=3, y=9)) + stroke(shape, WOOD.dark)


def pictures():
    close_mark = rod("M-16-17L16 15M16-17L-16 15", Shades(WHITE, WHITE, WHITE), 11)
    drawn = {
        "button_disabled": button(DISABLED), "round_disabled": round_button(DISABLED),
        "close": round_button(RED, 0, close_mark), "close_pressed": round_button(pushed(RED), 3, close_mark),
        "tab_on": tab(AMBER), "tab_off": tab(Shades(WOOD.base, mix(WOOD.base, WOOD.dark, 0.5), WOOD.dark)),
        "bar_track": track(), "bar_thin": thin_track(),
        "switch_on": switch(GREEN, 46), "switch_off": switch(Shades(SLATE.light, SLATE.light, SLATE.dark), -46),
        "knob": svg(88, 88, sticker(knob()), centred=True),
        "check_box": svg(72, 72, hollow(rounded(4, 4, 64, 64, 16))), "radio": svg(72, 72, hollow(ellipse(36, 36, 32))),
        "radio_dot": svg(44, 44, bead(0, 0, 19, GREEN), centred=True),
        "field": svg(120, 96, hollow(rounded(3, 3, 114, 90, 20)), slices="28 30 28 28"),
        "red_dot": svg(48, 48, fill(ellipse(0, 0, 23), INK), fill(ellipse(0, 0, 20), WHITE),
                       shaded(ellipse(0, 0, 16.5), RED, fill(ellipse(-5, -6, 4), WHITE, 0.85), depth=3, outline=0), centred=True),
    }
    for name, shades in BUTTON_COLORS.items():
        drawn |= {f"button_{name}": button(shades), f"button_{name}_pressed": button(pushed(shades), PRESS_DEPTH),
                  f"round_{name}": round_button(shades), f"round_{name}_pressed": round_button(pushed(shades), 3)}
    return drawn | {f"fill_{name}": bar_fill(shades) for name, shades in FILL_COLORS.items()}
