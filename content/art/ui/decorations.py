"""Light, pointers and the game's own marks."""
from kit import motifs as m
from kit.icon import WHITE, around, line, part, place, sticker, twinkle
from kit.palette import BLUE, BONE, BRASS, YELLOW
from kit.svg import ellipse, fill, glow, gradient, rounded, shaded, stroke, svg

from . import logo


def rays():
    fade = (f'<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="400"><stop offset="0.1" stop-color="{YELLOW.light}"/>'
            f'<stop offset="1" stop-color="{YELLOW.base}" stop-opacity="0"/></radialGradient>')
    return svg(800, 800, fade, around(10, fill("M0 0L-56-400H56Z", "url(#fade)", 0.85)), around(10, fill("M0 0L-16-400H16Z", "url(#fade)", 0.5), start=18),
               glow(0, 0, 240, YELLOW.light, 0.9), centred=True, detail=0.75)


def hand():
    """The GuideHand style puts its pivot on the fingertip, at (43, 19)."""
    glove = ("M-30 4V-66C-30-86-2-86-2-66V-28C2-40 22-38 23-22C30-32 46-28 46-12C54-20 68-14 67 2C68 34 58 48 48 60H-20"
             "C-34 46-52 28-62 10C-68-6-48-14-38-4Z")
    creases = line("M-2-28V-6M23-22V-2M46-12V4M-30 4V16") + line("M4 24L6 42M22 24V42M40 24L37 42", BONE.dark)
    cuff = part(rounded(-28, 54, 84, 28, 10), BLUE, line("M-28 68H56", BRASS.base, 4))
    return svg(190, 200, place(sticker(part(glove, BONE._replace(base=WHITE), creases, depth=7), cuff, shadow=6), x=90, y=88, turn=-24))


def window_icon():
    tile = rounded(-120, -120, 240, 240, 52)
    return svg(256, 256, shaded(tile, BRASS, outline=7), gradient(rounded(-104, -104, 208, 208, 38), BLUE.light, BLUE.base, BLUE.dark),
               stroke(rounded(-104, -104, 208, 208, 38)), glow(0, 0, 104, YELLOW.light), place(sticker(m.helmet()), scale=1.65, y=2), centred=True)


def pictures():
    return {
        "rays": rays(), "glow": svg(256, 256, glow(0, 0, 128, WHITE), centred=True),
        "sparkle": svg(96, 96, glow(0, 0, 40, YELLOW.light, 0.8), twinkle(0, 0, 46), place(twinkle(0, 0, 20), turn=45), centred=True),
        "tap_ring": svg(200, 200, stroke(ellipse(0, 0, 84), YELLOW.base, 22, 0.35), stroke(ellipse(0, 0, 84), YELLOW.light, 9), centred=True),
        "hand": hand(), "logo": logo.picture(), "window_icon": window_icon(),
    }
