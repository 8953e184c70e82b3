"""The icons below ui/icon/: currencies, bonuses, navigation, actions and statistics."""
from kit import motifs as m
from kit.icon import WHITE, around, bead, flat, flipped, gleam, icon, line, paired, part, place, polar, rod, twinkle
from kit.motifs import GOLD, IRON
from kit.palette import (BLUE, BONE, BRASS, GREEN, ICE, INK, LEATHER, ORANGE, PARCHMENT, PINK, PURPLE, RED, SKIN, SLATE, STEEL, STONE,
                         TEAL, WOOD, YELLOW)
from kit.svg import ellipse, fill, glow, polygon, rounded

# Navigation and currency icons are also shown enlarged.
DETAIL = 1.5


def badged(motif, badge):
    return place(motif, x=-5, y=-4, scale=0.9) + place(badge, x=31, y=29, scale=0.5)


def bonus(motif):
    return badged(motif, m.arrow_up())


def experience():
    return part(ellipse(0, 0, 50), GREEN, glow(0, 0, 46, YELLOW.light), gleam("M-38-14Q-32-32-14-38", 5), depth=6) + place(m.star(BONE), y=-2, scale=0.6)


def shop():
    stripes = [part(f"M{x * 0.78:g}-46h{26 * 0.78:g}L{x + 26}-14a13 13 0 0 1-26 0Z", BONE if index % 2 else RED, depth=3)
               for index, x in enumerate(range(-52, 52, 26))]
    return (flat("M-40-20H40V30H-40Z", SLATE.base) + paired(rod("M40-16V26", WOOD, 7)) + place(m.coin(), x=-14, y=14, scale=0.3)
            + place(m.diamond(), x=17, y=11, scale=0.28) + part(rounded(-48, 22, 96, 30, 6), WOOD, line("M-48 33H48", WOOD.dark)) + "".join(stripes))


def boss():
    return paired(part("M22-22Q40-28 38-54Q62-34 50-8Q44 2 34 4Z", RED, depth=3)) + place(m.skull(), y=8, scale=0.95)


def anvil():
    body = "M-55-6H50V10Q24 12 22 28Q24 38 38 40V52H-30V40Q-14 38-12 28Q-14 20-26 18Q-48 14-55-6Z"
    return (part(body, IRON, fill("M-56-8H52V2H-52Z", STEEL.light)) + place(m.burst(points=6), x=-14, y=-20, scale=0.4)
            + place(m.hammer(BRASS), x=22, y=-33, turn=-72, scale=0.62))


def gear():
    teeth = polygon([polar(radius, 45 * tooth + offset) for tooth in range(8) for radius, offset in ((39, -15), (53, -9), (53, 9), (39, 15))])
    return part(teeth, STEEL) + part(ellipse(0, 0, 24), BRASS, depth=3) + flat(ellipse(0, 0, 11), SLATE.base)


def tick():
    return part("M-50 4L-32-14L-12 8L34-44L52-26L-12 44Z", GREEN)


def calendar():
    return (part(rounded(-46, -42, 92, 92, 14), BONE, fill("M-50-50H50V-14H-50Z", RED.base), line("M-46-14H46"))
            + paired(rod("M23-50V-32", BRASS, 7)) + place(tick(), y=17, scale=0.5))


def quick_battle():
    return place(m.hourglass(), x=-10) + place(m.bolt(), x=28, y=14, scale=0.72)


def formation():
    def pawn(x, y, shades):
        return place(part("M-19 26Q-19-2 0-2Q19-2 19 26Z", shades, depth=3) + bead(0, -11, 13, SKIN), x=x, y=y)
    return rod("M0-50V0", WOOD, 5) + part("M2-54L42-43L2-28Z", RED, depth=2) + pawn(-33, 12, GREEN) + pawn(33, 12, PURPLE) + place(pawn(0, 20, BLUE), scale=1.15)


def statistics():
    bars = ((-46, 44, BLUE), (-14, 92, RED), (18, 66, GREEN))
    return "".join(part(rounded(x, 44 - tall, 28, tall, 6), shades) for x, tall, shades in bars) + rod("M-49 46H49", WOOD, 8)


def treasure_map():
    return part("M-52-36L-18-46L18-36L52-46V36L18 46L-18 36L-52 46Z", PARCHMENT, fill("M-44 6Q-40-30-12-24T20-26Q50-30 44 4T6 28Q-50 44-44 6Z", GREEN.light),
                fill("M-18-46L18-36V46L-18 36Z", WOOD.base, 0.2), line("M-34 20l5-5M-21 9l7-1M-5 11l7 1M10 8l5-4", WOOD.dark, 4),
                line("M19-22L37-4M37-22L19-4", RED.base, 7))


def bag():
    return (rod("M-16-36Q0-62 16-36", LEATHER, 7) + paired(part(rounded(30, 4, 23, 38, 9), LEATHER, depth=3))
            + part(rounded(-42, -38, 84, 90, 22), WOOD) + part("M-43-16Q-43-40-20-40H20Q43-40 43-16Q43 14 0 16Q-43 14-43-16Z", ORANGE)
            + part(rounded(-8, -4, 16, 40, 5), LEATHER, depth=2) + part(rounded(-14, 4, 28, 22, 6), BRASS, fill(rounded(-5, 11, 10, 8, 2), INK), depth=2))


def sort():
    return place(m.arrow_up(GREEN), x=-24, y=-10, scale=0.7) + place(m.arrow_up(ORANGE), x=24, y=10, scale=0.7, turn=180)


def breakdown():
    return (part("M-52 50L-48 20L-26 8L-16 26L-24 36L-18 50Z", IRON) + part("M-6 50L-12 36L-2 26L-12 8L14 12L28 50Z", IRON)
            + place(m.burst(points=6), x=-22, y=-2, scale=0.4) + place(m.hammer(), x=12, y=-14, turn=-58, scale=0.85))


def circling(shades):
    return around(2, part("M-48-6C-44-46 6-60 32-34L44-46L48-4L6-8L18-20C0-36-26-28-30-4Z", shades, depth=3))


def chalice():
    return (paired(rod("M30-30Q56-34 48-12Q42 4 22 4", BRASS, 6)) + place(m.flame(TEAL, ICE), y=-35, scale=0.4)
            + part("M-35-32H35Q36 10 8 20V32Q26 36 28 51H-28Q-26 36-8 32V20Q-36 10-35-32Z", GOLD, line("M-35-21H35", GOLD.dark)) + bead(0, -3, 11, PURPLE))


def tunic():
    return part("M-16-44Q0-30 16-44L36-38L55-8L38 4L29-8L35 48H-35L-29-8L-38 4L-55-8L-36-38Z", TEAL, line("M-17-43L0-14L17-43", BRASS.base, 7),
                flat("M-36 14H36V26H-36Z", LEATHER.base)) + part(rounded(-9, 11, 18, 18, 4), BRASS, depth=2)


def cloak():
    return (part("M-22-36H22Q40 0 54 40Q36 54 20 44Q0 56-20 44Q-36 54-54 40Q-40 0-22-36Z", RED, fill("M0-26Q8 14 20 46Q0 60-20 46Q-8 14 0-26Z", RED.dark),
                 line("M0-26Q8 14 20 44M0-26Q-8 14-20 44", BRASS.base, 4))
            + part("M-26-50Q0-40 26-50Q38-30 26-22H-26Q-38-30-26-50Z", BONE, depth=3) + bead(0, -23, 10, BRASS))


def question():
    return rod("M-22-22C-22-54 28-52 24-20C22-4 0-6 0 14", BONE, 17) + bead(0, 42, 11, BONE)


def speaker():
    return part("M-50-18H-28L4-44V44L-28 18H-50Z", BRASS, line("M-28-18V18")) + rod("M20-16Q30 0 20 16", BLUE, 7) + rod("M34-32Q58 0 34 32", BLUE, 7)


def music():
    return part("M-24-36L44-52V24A19 16 0 1 1 32 9V-24L-12-14V36A19 16 0 1 1-24 21Z", PINK, depth=3)


def vibration():
    return (paired(rod("M42-24L50-12L42 0L50 12L42 24", ORANGE, 4))
            + place(part(rounded(-26, -48, 52, 96, 11), IRON), part(rounded(-18, -37, 36, 64, 4), ICE, depth=3), fill(ellipse(0, 37, 4), WHITE), turn=8))


def saltire():
    return place(m.cross(RED), turn=45, scale=1.1)


def no_network():
    return badged(rod("M-48-16Q0-60 48-16", BLUE, 12) + rod("M-27 9Q0-17 27 9", BLUE, 12) + bead(0, 34, 13, BLUE), saltire())


def lock():
    return (rod("M-23-6V-22A23 25 0 0 1 23-22V-6", STEEL, 11)
            + part(rounded(-41, -12, 82, 64, 14), BRASS, fill(ellipse(0, 13, 10), INK), fill("M-4 14H4L7 37H-7Z", INK), depth=6))


def film():
    holes = [fill(rounded(x, y, 11, 9, 2), BONE.light) for x in range(-42, 40, 18) for y in (-36, 27)]
    return part(rounded(-52, -42, 104, 84, 13), SLATE, *holes, flat("M-54-22H54V22H-54Z", RED.base)) + place(m.triangle(), scale=0.55)


def chevron():
    return part("M-30-34L-10-52L42 0L-10 52L-30 34L4 0Z", GOLD)


def door():
    arch = "M-30 50V-14A30 30 0 0 1 30-14V50Z"
    return (part("M-43 52V-12A43 43 0 0 1 43-12V52Z", STONE) + part(arch, WOOD, line("M-10-44V50M10-44V50", WOOD.dark))
            + place(m.arrow_up(), x=22, y=14, turn=90, scale=0.62))


def scroll():
    return (part("M-36-40H36V40H-36Z", PARCHMENT, line("M-22-18H22M-22-2H22M-22 14H6", WOOD.base, 4))
            + part(rounded(-46, -52, 92, 20, 10), PARCHMENT, depth=3) + part(rounded(-46, 32, 92, 20, 10), PARCHMENT, depth=3) + bead(24, 24, 12, RED))


def gift():
    return (paired(part("M0-26C10-60 48-54 34-30Z", GOLD, depth=3)) + part(rounded(-40, -10, 80, 60, 8), RED) + part(rounded(-48, -28, 96, 26, 7), RED)
            + part("M-10-28H10V50H-10Z", GOLD, depth=3))


def crown():
    return (part("M-42 36L-50-24L-22-2L0-38L22-2L50-24L42 36Z", GOLD) + part(rounded(-45, 26, 90, 18, 7), BRASS, depth=3)
            + paired(bead(48, -26, 7, GOLD)) + bead(0, -41, 8, GOLD) + bead(0, 8, 10, RED))


def dodge():
    return rod("M-50-24H-22M-52 0H-30M-48 24H-26", ICE, 5) + place(m.wing(TEAL), x=-28, y=28, scale=1.5)


def staff():
    return place(rod("M0-20V62", WOOD, 9), paired(rod("M2-8Q26-16 22-40", BRASS, 6)), bead(0, -38, 21, PURPLE), turn=40) + twinkle(22, -32, 11)


def pictures():
    motifs = {
        "coin": m.coin(), "diamond": m.diamond(), "exp": experience(), "forge_stone": m.forge_stone(), "ticket": m.ticket(), "shards": m.shards(),
        "bonus_coin": bonus(m.coin()), "bonus_hp": bonus(m.heart()), "bonus_attack": bonus(place(m.sword(), turn=40)),
        "bonus_speed": bonus(m.winged_boot()),
        "hero": m.helmet(), "fight": m.crossed_swords(), "shop": shop(), "boss": boss(), "anvil": anvil(),
        "settings": gear(), "calendar": calendar(), "quick_battle": quick_battle(), "formation": formation(), "statistics": statistics(),
        "map": treasure_map(), "bag": bag(), "sort": sort(), "breakdown": breakdown(), "recast": circling(PURPLE) + place(m.spark(GOLD), scale=0.42),
        "refresh": circling(GREEN), "artifact": chalice(), "skill": m.book(PURPLE, m.star()), "skin": tunic(), "cloak": cloak(),
        "gem": m.diamond(RED), "help": question(), "plus": m.cross(), "minus": part(rounded(-44, -14, 88, 28, 4), RED), "tick": tick(),
        "cross": saltire(), "clock": m.clock(), "sound": speaker(), "music": music(), "vibration": vibration(), "no_network": no_network(),
        "score": m.flame(RED, ORANGE) + place(m.sword(), y=2, scale=0.78), "lock": lock(), "advert": film(), "play": m.triangle(),
        "star": m.star(), "star_empty": m.star(SLATE), "exit": door(), "log": scroll(), "gift": gift(), "crown": crown(), "flag": m.banner(RED, m.star()),
        "swap": place(sort(), turn=90), "upgrade": m.arrow_up(), "downgrade": place(m.arrow_up(RED), turn=180),
        "arrow_right": chevron(), "arrow_left": flipped(chevron()), "arrow_up": place(chevron(), turn=-90), "arrow_down": place(chevron(), turn=90),
        "hp": m.heart(), "physical_attack": place(m.sword(), turn=45), "spell_attack": staff(),
        "physical_defence": m.shield(BLUE, STEEL, bead(0, -2, 11, STEEL)), "spell_defence": m.shield(PURPLE, BRASS, twinkle(0, 0, 26)),
        "critical": m.burst(RED, YELLOW), "hit": m.target() + place(m.arrow(STEEL, BLUE), x=22, y=-22, turn=225, scale=0.52), "haste": m.bolt(),
        "dodge": dodge(), "regeneration": m.heart(GREEN) + place(flat(m.CROSS, WHITE), scale=0.45),
    }
    return {f"icon/{name}": icon(motif, detail=DETAIL) for name, motif in motifs.items()}
