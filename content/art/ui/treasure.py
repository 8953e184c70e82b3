"""Rewards drawn large: piles of currency, chests, the card back and the shop's banners."""
from kit import motifs as m
from kit.icon import around, bead, flat, line, paired, part, place, rod, sticker, twinkle
from kit.motifs import GOLD, IRON
from kit.palette import BLUE, BONE, BRASS, GREEN, INK, LEATHER, PINK, PURPLE, RED, SHADOW, STEEL, TEAL, WOOD, YELLOW
from kit.svg import clipped, ellipse, fill, glow, gradient, rounded, shaded, stroke, svg

CHESTS = {"wood": (WOOD, IRON, GREEN), "silver": (BLUE, STEEL, TEAL), "gold": (RED, GOLD, PURPLE)}


def scattered(motif, *spots):
    """The motif at each (x, y, scale, turn)."""
    return "".join(place(motif, x=x, y=y, scale=scale, turn=turn) for x, y, scale, turn in spots)


def coin_stack(x, y, count):
    disc = (part("M-34 0V12A34 13 0 0 0 34 12V0Z", GOLD, line("M-20 10V22M0 13V25M20 10V22", GOLD.dark), depth=2)
            + flat(ellipse(0, 0, 34, 13), GOLD.light) + fill(ellipse(0, 0, 21, 7), GOLD.base))
    return "".join(place(disc, x=x + index * 5 % 7 - 3, y=y - 14 * index) for index in range(count))


def coin_pile():
    sack = "M-44-52C-100-10-104 84-10 84H10C104 84 100-10 44-52Z"
    return (part(sack, LEATHER, line("M-30-40Q-46-20-50 0M28-40Q42-24 46-6", LEATHER.dark, 4), depth=10)
            + part("M-42-50L-62-82Q0-98 62-82L42-50Z", LEATHER)
            + scattered(m.coin(), (-30, -88, 0.44, -20), (30, -88, 0.44, 20), (0, -98, 0.48, 0))
            + part("M-42-48L-62-82Q0-62 62-82L42-48Z", LEATHER) + rod("M-44-48Q0-36 44-48", RED, 9)
            + coin_stack(-98, 76, 5) + coin_stack(102, 76, 3) + coin_stack(-48, 92, 2) + scattered(m.coin(), (36, 66, 0.95, 12)))


def diamond_pile():
    return scattered(m.diamond(), (-80, 22, 0.95, -28), (82, 22, 0.95, 26), (0, -12, 1.8, 0), (-50, 76, 0.72, -12), (54, 78, 0.66, 16))


def ticket_pile():
    return scattered(m.ticket(), (-34, -26, 1.7, -26), (24, -8, 1.7, 4), (4, 42, 1.8, 30))


def pile(body):
    sparks = twinkle(-112, -78, 20) + twinkle(116, -56, 15) + twinkle(78, -108, 10)
    return svg(320, 280, glow(0, 0, 158, YELLOW.light, 0.8, 138), sticker(body), sparks, centred=True, detail=1.5)


def chest(boards, metal, jewel, is_open):
    box = (part("M-72 0H72L66 66H-66Z", boards, line("M-72 24H72M-72 45H72", boards.dark), depth=6)
           + paired(part("M44 0H62L58 66H42Z", metal, depth=3)) + part(rounded(-72, 58, 144, 14, 5), metal, depth=3))
    rim = part(rounded(-78, -8, 156, 16, 6), metal, depth=3)
    clasp = part("M-18-14H18V16L0 30L-18 16Z", metal, depth=3) + bead(0, 5, 9, jewel)
    if is_open:
        lid = part("M-68-6L-78-62Q0-84 78-62L68-6Z", metal) + flat("M-57-6L-65-53Q0-70 65-53L57-6Z", boards.dark)
        return lid + glow(0, -16, 58, YELLOW.light, 1, 46) + scattered(m.coin(), (-36, -12, 0.34, -20), (34, -10, 0.34, 20), (0, -14, 0.38, 0)) + box + rim + clasp
    lid = (part("M-74 0C-78-44-58-60-36-60H36C58-60 78-44 74 0Z", boards, line("M-74-22H74M-68-42H68", boards.dark), depth=6)
           + paired(part("M44 0Q46-44 30-61H46Q66-46 63 0Z", metal, depth=3)))
    return box + lid + rim + clasp


def card_back():
    face = rounded(-92, -132, 184, 264, 14)
    lattice = "".join(line(f"M-100 {y}l200 200M100 {y}l-200 200", PURPLE.light, 2, 0.25) for y in range(-340, 160, 44))
    return (shaded(rounded(-106, -146, 212, 292, 24), BRASS, depth=5) + gradient(face, PURPLE.base, PURPLE.dark)
            + clipped(face, lattice, glow(0, 0, 100, PINK.light, 0.7)) + stroke(face, INK, 4)
            + around(8, part("M0-78L13-44H-13Z", GOLD, depth=2)) + part(ellipse(0, 0, 52), BRASS) + part(ellipse(0, 0, 41), SHADOW)
            + place(m.star(), y=-2, scale=0.62) + around(2, paired(twinkle(66, -106, 15, BRASS.light))))


def shop_banner(cloth, *show):
    face = rounded(-474, -184, 948, 368, 22)
    rays = place(around(14, fill("M0 0L-70-640H70Z", cloth.light, 0.2)), y=90)
    sparks = [twinkle(x, y, size, YELLOW.light) for x, y, size in ((-410, -110, 22), (-330, -140, 11), (400, -120, 24), (440, -40, 12), (-440, 10, 13))]
    return svg(1000, 420, shaded(rounded(-494, -204, 988, 408, 36), BRASS, depth=5), gradient(face, cloth.dark, cloth.base),
               clipped(face, rays, glow(0, 40, 380, YELLOW.light, 0.7, 240), *sparks, sticker(*show)), stroke(face), centred=True)


def cards_banner():
    return shop_banner(BLUE, scattered(m.helmet(), (-360, 90, 1.35, -14)), scattered(m.sword(), (380, 50, 1.7, 26)),
                       scattered(m.shield(RED, BRASS, place(m.star(), scale=0.4)), (316, 108, 1.25, 12)),
                       scattered(card_back(), (-160, 36, 0.92, -20), (160, 36, 0.92, 20), (0, 0, 1.08, 0)))


def market_banner():
    awning = "".join(part(f"M{x}-200h96v50a48 34 0 0 1-96 0Z", BONE if x // 96 % 2 else RED) for x in range(-480, 480, 96))
    return shop_banner(TEAL, part("M-500 138H500V200H-500Z", WOOD, line("M-500 160H500", WOOD.dark)), awning,
                       scattered(chest(*CHESTS["gold"], True), (0, 40, 1.55, 0)), scattered(m.shards(), (-215, 74, 1.45, 0)),
                       scattered(m.flask(), (-370, 80, 1.25, 0)), scattered(m.forge_stone(), (215, 84, 1.25, 0)), scattered(m.ticket(), (370, 82, 1.35, 0)))


def pictures():
    drawn = {"pile_coin": pile(coin_pile()), "pile_diamond": pile(diamond_pile()), "pile_ticket": pile(ticket_pile()),
             "card_back": svg(220, 300, card_back(), centred=True, detail=1.5), "banner_cards": cards_banner(), "banner_market": market_banner()}
    for name, materials in CHESTS.items():
        for ending, is_open in (("", False), ("_open", True)):
            drawn[f"chest_{name}{ending}"] = svg(180, 170, sticker(chest(*materials, is_open)), centred=True, detail=1.5)
    return drawn
