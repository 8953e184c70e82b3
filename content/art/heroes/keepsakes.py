"""What the hero pages show beside a hero: portrait, cloaks and artifacts."""
from kit.figure import both_sides, cel, fitted, line, put, scatter, star, tube, tufts
from kit.ornaments import SNOW, crown, gem, halo, sparkle, wing
from kit.palette import BLUE, BRASS, GREEN, ICE, PINK, PURPLE, RED, STEEL, STONE, TEAL, WOOD, YELLOW
from kit.svg import ellipse, fill, glow, svg

from .anatomy import NECK

CLOAK_CUTS = (
    "M-30 -62Q-62 -44 -72 60Q-36 76 0 68Q36 76 72 60Q62 -44 30 -62Z",
    "M-32 -62Q-70 -46 -90 66Q-66 62 -54 80Q-26 70 0 88Q26 70 54 80Q66 62 90 66Q70 -46 32 -62Z",
    "M-34 -62C-78 -50 -72 20 -108 62Q-84 84 -60 74Q-30 98 0 86Q30 98 60 74Q84 84 108 62C72 20 78 -50 34 -62Z",
)
RELIC_FINISHES = ((STONE, GREEN), (WOOD, GREEN), (STEEL, BLUE), (BRASS, PURPLE), (BRASS, RED), (BRASS, PINK))


def portrait(parts):
    def on_head(*layers):
        return put(*NECK, *(parts.get(layer, "") for layer in layers))

    bust = (
        parts["cape"]
        + on_head("mane")
        + parts["far_arm"]
        + parts["body"]
        + on_head("head", "face", "hat")
        + parts["arm"]
    )
    return svg(160, 160, put(80, 218, bust, size=0.8), detail=2)


def cloak(cloth, trim, emblem, level):
    cut = CLOAK_CUTS[level]
    back = (
        glow(0, 0, 128, YELLOW.light, 0.7) + both_sides(put(-46, -40, wing(trim), size=1.15, turn=-8))
        if level == 2
        else ""
    )
    body = cel(
        cut,
        cloth,
        both_sides(line("M30 -30Q48 20 52 70M44 -30Q64 10 72 50", cloth.dark)),
        line(cut, trim.base, 8 + 6 * level) if level else "",
    )
    hood = cel("M-36 -56C-44 -104 44 -104 36 -56Q0 -34 -36 -56Z", cloth, fill(ellipse(0, -64, 22, 16), cloth.dark))
    mantle = (
        tube("M-30 -52Q0 -34 30 -52", trim, 5),
        both_sides(cel("M0 -44L34 -64Q62 -54 66 -26Q26 -18 0 -44Z", trim)),
        cel(tufts(0, -46, 60, 17, 15), SNOW),
    )[level]
    front = put(0, -42, gem(TEAL if level < 2 else RED, 1.1 + 0.3 * level)) + put(
        0, 26, fitted(emblem, 52 + 14 * level)
    )
    glory = (
        put(0, -88, crown(), size=0.8) + scatter(sparkle(), (-96, 10), (100, -4, 0, 1.3), (60, -100))
        if level == 2
        else ""
    )
    return svg(
        300, 300, put(0, 8, back, body, hood, mantle, front, glory, size=1.16 if level == 2 else 1.3), centred=True
    )


def artifact(relic, level):
    metal, jewel = RELIC_FINISHES[level]
    aura = glow(0, 0, 110 + level * 9, jewel.light, 0.2 + level * 0.14)
    if level >= 4:
        aura += fill(star(0, 0, 152, 12, 0.5), YELLOW.light, 0.55)
    if level >= 3:
        aura += line(ellipse(0, 0, 112), jewel.light, 5) + scatter(gem(jewel, 1.4), (-112, 0), (112, 0), (0, 112))
    if level == 5:
        aura += both_sides(put(-34, 56, wing(ICE), size=1.45, turn=-34), put(-44, 6, wing(), size=1.8)) + put(
            0, -128, halo(), size=1.2
        )
    glints = [(-84, -78, 0, 1.5), (90, 66, 0, 1.2), (92, -84, 0, 1.8), (-96, 84, 0, 1.3), (-30, -120, 0, 1.1)][:level]
    return svg(
        320, 320, aura, fitted(relic(metal, jewel, level), 190 + level * 9), scatter(sparkle(), *glints), centred=True
    )
