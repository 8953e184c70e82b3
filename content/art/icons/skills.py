"""Skill icons, the shards that raise hero skills, and the marks of buffs."""
from kit import motifs as m
from kit.icon import ICON_SIZE, WHITE, around, bead, flat, icon, line, paired, part, place, rod, sticker, twinkle
from kit.motifs import GOLD, IRON
from kit.palette import BLUE, BONE, BRASS, FOREST, GREEN, ICE, INK, ORANGE, PARCHMENT, PINK, PURPLE, RED, SHADOW, SKIN, STEEL, STONE, TEAL, WOOD, YELLOW
from kit.svg import clipped, ellipse, fill, glow, gradient, rounded, shaded, stroke, svg

from . import emblems as e
from .looks import NAVY

FIRST_MONSTER_SKILL = 101


def at(motif, x=0, y=0, scale=1, turn=0):
    return place(motif, x=x, y=y, scale=scale, turn=turn)


def streaks(shades=BONE):
    return rod("M-54-22H-30M-56 0H-36M-54 22H-30", shades, 4)


def slash(shades=BONE):
    return part("M44-50Q24 22-48 48Q4 4 44-50Z", shades, depth=2)


def claws(shades):
    return at(slash(shades), -18, -14, 0.8) + slash(shades) + at(slash(shades), 16, 16, 0.8)


def split_ground():
    return part("M-56 56V28L-18 20L-6 34L-14 42L-6 56Z", WOOD) + part("M56 56V28L16 20L8 32L2 42L10 56Z", WOOD)


def boulder():
    return part("M-20-44L20-46L48-12L40 32L4 48L-36 38L-50 0Z", STONE, line("M-20-44L-12-14L20-8L40 32M-12-14L-36 8", STONE.dark, 4), depth=7)


def flexed_arm():
    return (part("M-46 42Q-56 10-34-30Q-28-52-6-46Q10-38 0-22Q-8-16-18-20Q-22-4-18 8C-6-14 40-14 50 16V44Q0 56-46 42Z", SKIN,
                 line("M-18 8Q-14 20 4 22", SKIN.dark, 4), depth=6) + at(part(rounded(-17, -6, 34, 12, 4), GOLD, depth=2), -32, -10, turn=20))


def dagger():
    return at(m.sword(STEEL, PURPLE), scale=0.85)


def smoke_bomb():
    return (at(e.cloud(STONE), 14, -24, 0.8) + at(part(rounded(-9, -42, 18, 16, 3), BRASS, depth=2) + at(e.orb(SHADOW), scale=0.72), -12, 18, turn=30)
            + at(m.burst(points=6), 14, -26, 0.28))


def jaws():
    row = part("M-48-22Q0-62 48-22L40-14Q0-34-40-14Z", RED, depth=3)
    teeth = paired(part("M24-24L42-16L30 6Z", BONE, depth=2), part("M2-28L20-26L10-6Z", BONE, depth=2))
    return around(2, at(teeth + row, y=-8))


def mushroom():
    spots = [fill(ellipse(x, y, radius), BONE.light) for x, y, radius in ((-22, -8, 8), (6, -20, 9), (26, 0, 6))]
    return (part("M-12 6H12L18 48H-18Z", BONE) + part("M-46 12C-46-50 46-50 46 12Q0 24-46 12Z", PURPLE, *spots)
            + paired(bead(42, -38, 7, GREEN), bead(40, 36, 6, GREEN)))


def thorns():
    root = part("M-14 52Q-16 30-8 12L-24 0L-5-2Q0-30 16-52Q12-26 14-10L30-14L14 8Q12 30 16 52Z", GREEN, depth=3)
    return at(root, -30, 14, 0.72, -24) + at(root, 32, 16, 0.68, 18) + root


def web():
    threads = "M0 0V-54M0-44Q14-32 31-31M0-24Q8-17 17-17"
    return around(8, stroke(threads, INK, 8)) + around(8, stroke(threads, WHITE, 4)) + bead(0, 0, 10, SHADOW)


def whirlwind(shades):
    return "".join(part(ellipse(x, y, radius, 13), shades, depth=3) for x, y, radius in ((4, 42, 13), (-4, 24, 22), (4, 5, 31), (-2, -14, 41), (0, -34, 50)))


def ice_spikes():
    return at(e.crystals(ICE), y=-2) + at(e.cloud(ICE), y=44, scale=0.9)


def halo():
    return rod(ellipse(0, -42, 22, 7), GOLD, 6)


def eclipse():
    return e.sun() + at(e.orb(SHADOW), 5, -3, 0.74)


def dizzy():
    return rod(ellipse(0, 4, 44, 22), BONE, 5) + at(m.star(), -28, 20, 0.5) + at(m.star(), 32, 10, 0.42) + at(m.star(), 0, -22, 0.38)


def cracked_shield():
    return m.shield(PURPLE, STEEL) + flat("M6-48L-12-14L6 0L-6 48L20-4L4-18L18-42Z", INK)


# By skill id: the ground's colour and the motif.
SKILLS = {
    1: (RED, streaks() + at(m.burst(), 28, 0, 0.62) + at(m.shield(BLUE, STEEL, bead(0, 0, 11, BRASS)), 0, 0, 0.82, 12)),
    2: (RED, at(slash(YELLOW), 10, 12, 1.05) + at(m.sword(), -6, -6, 0.88, 40)),
    3: (ORANGE, at(m.burst(), 0, 18, 0.7) + split_ground() + at(m.hammer(), 12, -14, 0.85, -135)),
    4: (BLUE, paired(at(m.shield(RED), 28, -4, 0.62)) + at(m.shield(RED, BRASS, at(m.star(), scale=0.36)), 0, 6, 0.84)),
    5: (ORANGE, flexed_arm() + at(m.arrow_up(), 32, -32, 0.42)),
    6: (PURPLE, at(m.burst(RED), -20, 22, 0.62) + at(dagger(), 8, -8, 1, 225)),
    7: (SHADOW, claws(RED) + at(m.drop(), 34, 32, 0.4)),
    8: (PURPLE, smoke_bomb()),
    9: (PINK, around(2, at(slash(), 22, 22, 0.8)) + at(m.crossed_swords(STEEL, PURPLE), scale=0.82)),
    10: (TEAL, streaks(ICE) + at(m.winged_boot(SHADOW), 6, 0, 0.92, -12)),
    11: (GREEN, at(m.target(), -4, 4, 0.92) + at(m.arrow(), 20, -20, 0.62, 225)),
    12: (FOREST, at(m.boot(), 0, 2, 0.85) + at(m.arrow(STEEL, PURPLE), 0, -4, 0.9, 245)),
    13: (TEAL, "".join(at(m.arrow(), x, y, 0.7, 200) for x, y in ((-32, -6), (0, 8), (32, -6)))),
    14: (GREEN, at(m.shield(FOREST, BRASS), scale=0.88) + at(m.arrow(STEEL, YELLOW), 0, 0, 0.95, 60)),
    15: (FOREST, part("M-50-6Q-10 28 14-30L48-2Q10 66-52 8Z", BONE, line("M-22 0L-28 28M6-8L22 26", BRASS.base, 8))
         + at(part(ellipse(0, 0, 24, 9), BRASS, depth=2), 31, -16, turn=40) + rod("M30-44Q48-42 52-26", YELLOW, 4)),
    16: (NAVY, at(m.flame(PURPLE, PINK), 0, 0, 1, -135) + at(m.spark(ICE), 14, -14, 0.66)),
    17: (RED, e.comet()),
    18: (BLUE, around(6, at(m.crystal(ICE), 0, -31, 0.46)) + bead(0, 0, 13, ICE)),
    19: (NAVY, at(m.bolt(ICE), -30, -8, 0.62, -20) + at(m.bolt(ICE), 32, 10, 0.62, -20) + m.bolt()),
    20: (PURPLE, rod(ellipse(0, 26, 46, 17), PINK, 5) + at(m.arrow_up(ICE), 0, -8, 0.86) + paired(twinkle(40, -30, 13))),
    21: (BRASS, at(e.sun(), 0, -18, 0.72) + at(m.sword(BONE, GOLD), 0, 2, 0.82, 180)),
    22: (GREEN, m.heart() + at(flat(m.CROSS, WHITE), scale=0.48)),
    23: (TEAL, at(m.cross(), 0, -6, 0.78) + paired(at(m.cross(BONE), 36, 32, 0.36), twinkle(38, -36, 13))),
    24: (BLUE, at(e.orb(ICE), scale=1.12) + at(m.shield(BONE, GOLD, at(m.cross(GOLD), scale=0.45)), scale=0.68)),
    25: (BRASS, paired(at(m.wing(), 8, 14, 0.92)) + at(e.ankh(), 0, 14, 0.74) + halo()),
    101: (RED, at(m.burst(), -18, 20, 0.66) + at(m.hammer(STONE), 8, -4, 1, -110)),
    102: (SHADOW, at(m.flame(PURPLE, PINK)) + at(m.skull(), 0, 16, 0.5)),
    103: (RED, claws(BONE)),
    104: (SHADOW, jaws()),
    105: (ORANGE, at(m.burst(), 0, 16, 0.8) + split_ground() + at(e.paw(WOOD), 0, -14, 0.72)),
    106: (BRASS, at(boulder(), -28, -28, 0.42) + at(boulder(), 32, -24, 0.34, 80) + at(boulder(), 0, 18, 0.7, 30)),
    107: (PURPLE, at(m.drop(GREEN), -6, 4, 0.92, 30) + bead(36, 26, 9, GREEN) + bead(-34, -34, 8, GREEN)),
    108: (FOREST, mushroom()),
    109: (WOOD, thorns()),
    110: (SHADOW, web()),
    111: (ORANGE, whirlwind(PARCHMENT)),
    112: (TEAL, e.wave()),
    113: (NAVY, ice_spikes()),
    114: (BLUE, at(e.cloud(), 0, -18) + at(e.snowflake(), -22, 28, 0.46) + at(e.snowflake(), 26, 30, 0.38)),
    115: (PURPLE, at(m.bolt(), 0, 16, 0.76) + at(e.cloud(IRON), 0, -24, 0.92)),
    116: (SHADOW, at(m.flame(RED, ORANGE), 14, -12, 0.8, 70) + at(m.flame(), -6, 12, 0.9, 80)),
    117: (RED, m.burst(ORANGE) + at(m.skull(BONE, YELLOW), scale=0.7)),
    118: (NAVY, e.comet(RED) + at(boulder(), -14, 16, 0.56)),
    119: (FOREST, m.shield(STONE, STONE) + at(boulder(), scale=0.5)),
    120: (SHADOW, e.swirl(TEAL) + at(m.heart(PINK), 22, 24, 0.5)),
    121: (TEAL, e.crystals(PINK)),
    122: (NAVY, eclipse()),
}


def lit_ground(shape, shades, *body):
    rays = around(10, fill("M0 0L-14-90H14Z", shades.light, 0.16))
    return (gradient(shape, shades.dark, shades.base) + clipped(shape, rays, glow(0, 0, 62, shades.light, 0.75), *body) + stroke(shape, INK, 3))


def picture(skill_id):
    ground, motif = SKILLS[skill_id]
    rim = BRASS if skill_id < FIRST_MONSTER_SKILL else IRON
    return svg(ICON_SIZE, ICON_SIZE, shaded(rounded(-61, -61, 122, 122, 22), rim, depth=3),
               lit_ground(rounded(-53, -53, 106, 106, 15), ground, sticker(at(motif, scale=0.84))), centred=True, detail=1.5)


def shard(skill_id):
    """A splinter of crystal with the skill caught inside."""
    ground, motif = SKILLS[skill_id]
    splinter = "M-14-54L22-46L30-30L50-20L46 22L10 55L-8 44L-34 46L-52 4L-38-12L-38-34Z"
    return icon(part(splinter, ground._replace(base=ground.light, light=WHITE), depth=3), at(lit_ground(splinter, ground), scale=0.8),
                at(motif, scale=0.6), twinkle(-28, -34, 13))


def buffs():
    """Helpful marks stand on green and harmful ones on red."""
    helpful = {"addPhysicalAtk": at(m.sword(), turn=45), "addSpellAtk": m.spark(PURPLE), "addAtkSpeed": m.bolt(), "addDodge": e.feather(),
               "addMaxHP": m.heart(), "addPhysicalDefense": m.shield()}
    harmful = {"giddy": dizzy(), "vulnerability": cracked_shield(), "weakness": at(m.arrow_up(STEEL), turn=180), "bleed": m.drop(),
               "chaos": e.swirl(PINK), "frozen": e.snowflake()}
    return {f"buff_{name}": svg(ICON_SIZE, ICON_SIZE, shaded(ellipse(0, 0, 60), rim, depth=3, outline=7), lit_ground(ellipse(0, 0, 50), ground),
                                sticker(at(motif, scale=0.78)), centred=True)
            for marks, rim, ground in ((helpful, GREEN, FOREST), (harmful, RED, SHADOW)) for name, motif in marks.items()}
