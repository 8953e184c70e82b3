"""The wordmark. Its letters are drawn as strokes, so it needs no font."""
from kit import motifs as m
from kit.icon import WHITE, bead, paired, part, place, sticker, twinkle
from kit.motifs import GOLD
from kit.palette import BRASS, INK, ORANGE, RED, STEEL, WOOD
from kit.svg import group, stroke, svg

# Each letter stands on y = 0: its skeleton, and where it starts along the word.
LETTERS = (
    ("M-12-164H40C96-164 96-92 34-90C112-92 112 0 44 0H-12M4-164V0M4-90H34", -392),
    ("M0-100V0M0-58Q14-106 54-98", -246),
    ("M76-100V0M76-56C70-118-4-110-4-50C-4 10 68 16 76-44", -150),
    ("M60-92C28-114-12-92 4-66C16-50 56-52 62-30C68 2 20 8-2-10", -24),
    ("M0-160V0M62-100L4-48M24-62L68 0", 88),
    ("M0-160V-24Q0 2 20 0", 206),
    ("M2-48L70-58C64-118-4-112-4-50C-4 2 42 10 68-10", 268),
    ("M14-138V-28Q14 6 50-2M-8-98H50", 382),
)
WEIGHT = 35


def word(color, width, drop=0):
    """The letters along a gentle arch."""
    return "".join(place(stroke(path, color, width), x=x - 10, y=drop + 70 + (x + 30) ** 2 / 5200, turn=(x + 30) / 62) for path, x in LETTERS)


def picture():
    polish = (f'<linearGradient id="polish" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="-150" y2="20"><stop stop-color="{GOLD.light}"/>'
              f'<stop offset="0.5" stop-color="{GOLD.base}"/><stop offset="1" stop-color="{ORANGE.base}"/></linearGradient>')
    crest = sticker(paired(place(m.wing(), x=44, y=-84, scale=2.3, turn=12)), place(m.shield(RED, BRASS, place(m.star(), scale=0.42)), y=-124, scale=1.3))
    blade = sticker(place(part("M-300-15H330L390 0L330 15H-300Z", STEEL), part("M-400-10H-310V10H-400Z", RED, depth=3),
                          part("M-322-40Q-300-44-298-30V30Q-300 44-322 40Q-312 0-322-40Z", BRASS, depth=3), bead(-406, 0, 18, BRASS), x=16, y=150))
    return svg(960, 400, polish, crest, blade, *(word(INK, WEIGHT + 34, drop) for drop in (0, 12)), *(word(WOOD.dark, WEIGHT + 18, drop) for drop in (0, 10)),
               word(BRASS.dark, WEIGHT, 7), group(word(WHITE, WEIGHT), transform="translate(-1.5 -2.5)"), word("url(#polish)", WEIGHT),
               twinkle(-356, -78, 28), twinkle(398, -34, 20), centred=True)
