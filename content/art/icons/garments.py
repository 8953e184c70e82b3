"""What is worn on head, chest, hands and feet. Each kind takes a look and a grade from 0 (homespun) to 3 (legendary)."""
from kit.icon import bead, flat, flipped, gleam, line, paired, part, place, rod
from kit.palette import INK, LEATHER, SKIN, SLATE
from kit.svg import ellipse, fill, rounded


def helm(look, grade):
    shine = gleam("M-24-12Q-20-23-10-26")
    horns = paired(look.ornament(25, -14))
    if grade == 0:
        return (horns + paired(part("M16 10H34V34Q26 48 16 34Z", look.cloth, depth=3)) + part("M-36 10C-38-48 38-48 36 10Z", look.metal, shine)
                + part(rounded(-42, 2, 84, 16, 7), look.trim, *(fill(ellipse(x, 10, 2.5), INK) for x in (-26, 0, 26)), depth=3))
    if grade == 1:
        return (horns + flat("M-30 0H30V34H-30Z", SLATE.dark) + paired(part("M22 0H36L40 40L18 48Q26 24 22 0Z", look.metal, depth=3))
                + part("M-36 4Q-36-30 0-46Q36-30 36 4Z", look.metal, shine) + part("M-39-4H39V10H6L4 32H-4L-6 10H-39Z", look.trim, depth=2)
                + look.badge(0, -19, 0.24))
    if grade == 2:
        return (horns + part("M-4-32C-10-58 20-58 30-46Q14-46 10-30Z", look.cloth, depth=2)
                + part("M0-36C26-36 35-18 35 2V38Q0 58-35 38V2C-35-18-26-36 0-36Z", look.metal, shine, depth=6)
                + part("M-38-4Q0-12 38-4L34 28L0 44L-34 28Z", look.trim, paired(fill("M5 5L28 2V10L5 14Z", INK), line("M9 23V31M19 20V27")), depth=3)
                + look.badge(0, -20, 0.16))
    return (paired(look.ornament(24, -12, 1.1))
            + part("M0-36C26-36 36-16 36 4L40 38L14 53L0 42L-14 53L-40 38L-36 4C-36-16-26-36 0-36Z", look.metal, shine,
                   fill("M-28 2L0 12L28 2L24 18L9 24V54H-9V24L-24 18Z", INK), paired(fill("M8 14L22 8L20 15Z", look.jewel.light)), depth=6)
            + part("M0 20L-38-2L-30-14L-16-10L0-54L16-10L30-14L38-2Z", look.trim, depth=3) + bead(0, -6, 9, look.jewel))


def hood(look, grade):
    cowl = ("M0-46C30-44 42-14 40 16Q30 36 0 38Q-30 36-40 16C-42-14-30-44 0-46Z" if grade < 2 else
            "M14-55Q12-46 18-40C36-26 44-4 41 16Q30 36 0 40Q-30 36-41 16C-44-18-22-50 14-55Z")
    opening = "M0-20Q26-8 26 14Q16 30 0 32Q-16 30-26 14Q-26-8 0-20Z"
    eyes = paired(fill("M5 10L18 4Q18 14 10 14Z", look.jewel.light)) if grade >= 2 else ""
    return (paired(look.ornament(28, -8, 0.9)) + part("M-26 16H26L50 42L26 44L0 54L-26 44L-50 42Z", look.cloth) + part(cowl, look.cloth, depth=6)
            + rod(opening, look.trim, 6) + flat(opening, SLATE.dark) + eyes + look.badge(0, 38, 0.24 if grade else 0.14))


def hat(look, grade):
    cone = "M-28 24Q-22-20-4-44Q16-60 44-34Q24-38 18-28Q22 0 28 24Z" if grade % 2 else "M-28 24Q-18-14-16-32Q-28-34-40-24Q-24-62 4-48Q20-20 28 24Z"
    brim = "M-55 34Q-40 14 0 14Q40 14 55 28Q40 50 0 48Q-36 50-55 34Z"
    return (part(brim, look.cloth, line(brim, look.trim.base, 11) if grade >= 2 else "") + look.ornament(20, 12) + part(cone, look.cloth)
            + part("M-27 8Q0 16 27 8L30 25Q0 36-30 25Z", look.trim, depth=2) + look.badge(0, 17, 0.33))


def crown(look, grade):
    points = "M-36 34L-44-14L-22 4L0-40L22 4L44-14L36 34Z" if grade < 3 else "M-36 34L-42-10L-28 2L-22-28L-11-6L0-48L11-6L22-28L28 2L42-10L36 34Z"
    return (paired(look.ornament(28, 6, 0.95)) + part("M-32 20C-44-40 44-40 32 20Z", look.cloth) + part(points, look.trim)
            + part("M-39 26Q0 34 39 26V40Q0 50-39 40Z", look.metal, depth=2) + paired(bead(24, 36, 5, look.jewel)) + look.badge(0, 12, 0.32))


def belt(look, y, half):
    return flat(f"M{-half} {y}H{half}v10H{-half}Z", LEATHER.dark) + part(rounded(-8, y - 3, 16, 16, 4), look.trim, depth=2)


def vest(look, grade):
    body = "M-14-44Q0-28 14-44L34-40Q30-14 38-6L32 22L38 46L8 50L0 40L-8 50L-38 46L-32 22L-38-6Q-30-14-34-40Z"
    lacing = line("M0-34V22") + line("M-7-24L7-14L-7-4L7 6", look.trim.light)
    quilting = line("M-40-14H-12M12-14H40M-40 4H-12M12 4H40", look.cloth.dark)
    sash = part("M-32-40L-20-43L34 14L30 24Z", look.trim, depth=2) + look.badge(0, -10, 0.3) if grade else ""
    pads = paired(part("M24-42Q48-44 50-18Q34-18 28-28Z", look.trim if grade > 1 else look.metal, depth=3)) if grade else ""
    return paired(look.ornament(30, -28, 0.75)) + part(body, look.cloth, quilting, lacing, depth=6) + sash + pads + belt(look, 22, 33)


def armor(look, grade):
    rings = "".join(line(f"M{-36 + y % 20 * 0.6:g} {y}" + "q6 9 12 0" * 6, look.metal.dark, 2.5) for y in range(-20, 30, 10))
    plates = line("M0-30V24M-32 0Q-14 10 0 0Q14 10 32 0", look.metal.dark)
    pauldron = ("M20-36Q48-42 50-10Q30-8 24-20Z", "M18-36Q50-46 54-10Q32-4 22-18Z", "M18-34Q34-46 56-30L52-6Q28-6 20-20Z")[max(grade, 1) - 1]
    lame = part("M32-14H50L48 6Q36 6 32-2Z", look.metal, depth=2) if grade >= 2 else ""
    return (paired(look.ornament(28, -28, 0.8)) + part("M-26 20H26L32 52H-32Z", look.cloth) + paired(part("M8 24H28L38 44L14 50Z", look.metal, depth=3))
            + part("M-14-40Q0-28 14-40L32-34L35 0L26 28H-26L-35 0L-32-34Z", look.metal, rings if grade < 2 else plates, depth=6)
            + rod("M-15-39Q0-24 15-39", look.trim, 6) + paired(lame, part(pauldron, look.trim if grade == 3 else look.metal, depth=3))
            + belt(look, 22, 28) + look.badge(0, -5, 0.3))


def robe(look, grade):
    sleeve = part("M16-40Q36-40 42-18L55 14Q42 26 26 16Z", look.cloth, line("M56 11Q42 22 26 12", look.trim.base, 9) if grade else "")
    hem = line("M-40 46Q0 54 40 46", look.trim.base, 12) + fill("M-4-30H4L11 54H-11Z", look.trim.base) if grade else ""
    collar = paired(part("M6-34L16-54Q28-50 28-36Z", look.trim, depth=2)) if grade == 3 else ""
    mantle = part("M-16-44Q0-32 16-44L40-28Q22-12 0-8Q-22-12-40-28Z", look.trim, depth=3) if grade >= 2 else rod("M-14-41L0-22L14-41", look.trim, 6)
    return (paired(look.ornament(28, -28, 0.75), sleeve) + collar
            + part("M-16-42Q0-32 16-42Q26-20 21 4L37 48Q0 58-37 48L-21 4Q-26-20-16-42Z", look.cloth, hem, depth=6)
            + rod("M-20 6Q0 11 20 6M6 9L10 26", look.metal if grade else look.trim, 4) + mantle + (look.badge(0, -16, 0.27) if grade else ""))


HAND = "M-22 26L-27-2V-32Q-20-42-13-32V-40Q-6-52 1-40Q8-50 15-38V-30Q22-38 28-28V4L36-8Q50-12 47 2Q38 22 22 28Z"
FINGERS = "M-13-32V-14M1-40V-16M15-30V-14"


def cuff(look, grade):
    shapes = (rounded(-27, 24, 54, 20, 7), "M-24 22H24L31 48H-31Z", "M-24 22H24L35 46Q0 56-35 46Z", "M-24 22L0 26L24 22L38 44L14 46L0 55L-14 46L-38 44Z")
    return paired(look.ornament(22, 36, 0.75, 22)) + part(shapes[grade], look.trim, depth=3) + (look.badge(0, 37, 0.13) if grade >= 2 else "")


def gloves(look, grade):
    back = look.badge(0, 4, 0.27) if grade else fill("M-30-60H32V-26H-30Z", SKIN.base) + line("M-27-26H28") + line("M-9 2V14M1 0V14M11 2V14", look.cloth.dark)
    return place(part(HAND, look.cloth, back, line(FINGERS), depth=5), cuff(look, grade), turn=-12, x=-2)


def gauntlets(look, grade):
    fingers = "".join(part(rounded(x, top, 16, 40, 7), look.metal, line(f"M{x} {top + 14}h16", look.metal.dark), depth=2)
                      for x, top in ((-32, -42), (-16, -48), (0, -48), (16, -42)))
    studs = "".join(bead(x, -19, 5, look.jewel if grade == 3 else look.trim) for x in (-24, -8, 8, 24))
    return place(part("M22-8L40-16Q52-10 46 2L26 24Z", look.metal, depth=3), fingers, part("M-34-22H34L26 26H-26Z", look.metal), studs,
                 look.badge(0, 5, 0.27), cuff(look, grade), turn=12)


def boots(look, grade):
    shell = look.metal if grade and look.metal is not look.trim else look.cloth
    top = (rounded(-31, -40, 50, 18, 7), "M-34-46H22L18-22H-30Z", "M-32-42L-6-48L22-42L17-20L-6-14L-29-20Z", "M-32-38L-14-42L16-55L22-30L12-16H-29Z")[grade]
    toe = flat("M22 10Q12 26 18 44H56V10Z", look.trim.base) if grade >= 2 else ""
    foot = (part("M-26-30H14L12 6Q22 14 34 17Q48 22 46 42H-28Q-32 20-25 6Z", shell, toe, line("M-26 8Q-6 16 12 6", INK), depth=5)
            + part(rounded(-31, 38, 80, 11, 5), LEATHER, depth=2) + part(top, look.trim, depth=3))
    heel = flipped(look.ornament(22, -2, 0.9))
    return place(heel, foot, look.badge(-6, -2, 0.27) if grade else "", x=1, y=2, turn=-6, scale=1.04)


def shoes(look, grade):
    slipper = ("M-42-22Q-24-8-6-22Q10 2 34 6Q54 12 50 32H-42Q-52 6-42-22Z" if grade == 0 else
               "M-40-34Q-22-22-4-34Q0-2 26 2Q42 0 36-18Q60-10 52 16Q46 32 30 32H-42Q-52 8-40-34Z")
    collars = ("M-45-27Q-24-15-4-28L0-18Q-24-2-47-16Z", "M-45-40Q-22-30 0-40L3-24Q-22-14-48-24Z",
               "M-43-42Q-22-32 0-42L10-16L-10-22L-22-8L-33-22L-53-16Z", "M-46-46L-32-36L-22-48L-12-36L4-46L4-24Q-22-12-48-24Z")
    trimming = look.badge(-14, 8, 0.3) if grade else line("M4-4L12-10M14 5L21-1M-38 14H-24", look.cloth.dark, 4)
    bell = bead(36, -20, 7, look.jewel) if grade >= 2 else ""
    return place(look.ornament(-6, -26, 0.95), part(slipper, look.cloth, depth=6), part(rounded(-47, 28, 92, 11, 5), look.trim, depth=2),
                 part(collars[grade], look.trim, depth=3), bell, trimming, y=6, turn=8)
