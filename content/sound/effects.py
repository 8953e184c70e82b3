"""The recipe of every sound effect. A fight's sounds start at the moment the blow lands, so they have no wind-up."""

from synth import air, crackle, metal, mix, notes, repeated, tone

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MARIMBA, BELLS, HARP, TIMPANI = 8, 9, 12, 14, 46, 47
CHOIR, TRUMPET, TROMBONE, HORN, BRASS = 52, 56, 57, 60, 61

# Loudness in dB of an effect's loudest tenth of a second. What is heard every few seconds is the softest.
SOFT, PLAIN, LOUD = -22, -18, -15


def thud(pitch, seconds=0.18):
    return mix((0, 1, tone(seconds, pitch, pitch / 3, harmonics=2)), (0, 0.6, air(seconds / 3, pitch * 8, pitch * 3)))


def slash(pitch):
    return mix((0, 1, air(0.14, pitch, pitch / 3, swell=0.25)), (0.03, 0.25, metal(0.16, pitch * 0.6)))


def arrow(pitch):
    twang = tone(0.13, pitch, pitch * 0.8, harmonics=7)
    return mix((0, 0.6, twang), (0, 0.6, air(0.12, 4500, 2000, swell=0.3, width=0.2)), (0.09, 0.8, thud(pitch, 0.07)))


def coin(pitch):
    return metal(0.22, pitch)


def bubble(pitch):
    return tone(0.08, pitch, pitch * 2.4, swell=0.2)


def blast(seconds, pitch):
    return mix((0, 1, thud(pitch, seconds / 2)), (0, 0.9, air(seconds, pitch * 10, pitch, width=1.2)))


# name: (loudness, longest length in seconds, layers of (start, gain, sound))
def interface():
    return {
        # A tap; a panel opens; a panel closes; a price cannot be paid.
        "qtdianji": (SOFT, 0.12, [(0, 1, tone(0.09, 900, 620)), (0, 0.4, air(0.02, 3000, 2000))]),
        "qttanchuang": (SOFT, 0.35, [(0, 0.5, air(0.16, 600, 2400, swell=0.6)), (0.04, 1, notes(MARIMBA, "gc'2"))]),
        "qtguangbi": (SOFT, 0.3, [(0, 0.5, air(0.14, 2200, 500, swell=0.2)), (0, 1, notes(MARIMBA, "eG2"))]),
        "qtbugou": (PLAIN, 0.4, [
            (0, 1, tone(0.14, 233, 220, harmonics=6)),
            (0.14, 1, tone(0.24, 175, 160, harmonics=6)),
        ]),
        # A page turns; a chest opens; a reward lands; coins.
        "qtcjzh": (SOFT, 0.35, [(0, 1, air(0.26, 700, 3600, swell=0.45)), (0.14, 0.4, air(0.08, 2000, 900))]),
        "qtdakai": (PLAIN, 1.1, [
            (0, 0.6, thud(260, 0.08)),
            (0.04, 0.3, tone(0.28, 90, 190, 20, 0.4, 31)),
            (0.25, 1, notes(HARP, "GBdgbd'8")),
        ]),
        "qtddjl": (SOFT, 0.5, [(0, 1, notes(CELESTA, "g[c'e']6")), (0.05, 0.4, notes(GLOCKENSPIEL, "c''6"))]),
        "qtjinbi": (SOFT, 0.45, [(0, 1, repeated(coin, (1976, 2637, 2349, 3136), 0.055))]),
        # Equipment is put on, broken down, strengthened, recast.
        "qtzb": (PLAIN, 0.35, [
            (0, 0.7, air(0.1, 1200, 2400, swell=0.4)),
            (0.06, 1, thud(210, 0.1)),
            (0.07, 0.5, metal(0.22, 830)),
        ]),
        "qtfenjie": (PLAIN, 0.6, [
            (0, 0.8, thud(240)),
            (0, 1, crackle(0.5, 2200, 260)),
            (0.08, 0.4, repeated(coin, (1500, 1170, 930), 0.08)),
        ]),
        "duanzao": (PLAIN, 0.8, [(0, 1, metal(0.7, 1050)), (0, 0.7, thud(280, 0.07)), (0.16, 0.3, metal(0.4, 1060))]),
        "xilian": (PLAIN, 0.9, [(0, 0.6, air(0.6, 6000, 3500, swell=0.1)), (0.1, 1, notes(CELESTA, "d^f^ad'^f'6"))]),
        # A hero gains a level; a skill does.
        "shengji": (PLAIN, 1.2, [(0, 1, notes(TRUMPET, "G2c2e2g8")), (0.3, 0.6, notes(GLOCKENSPIEL, "c'e'g'c''6"))]),
        "shengji_Skill": (PLAIN, 0.9, [(0, 1, notes(HARP, "DAd^fa6")), (0.2, 0.6, notes(CELESTA, "[d'a']8"))]),
    }


def fight():
    return {
        # A boss appears; victory; defeat; a unit falls.
        "Kaishi": (LOUD, 1.8, [
            (0, 1, notes(TIMPANI, "D,3D,3A,,3D,12")),
            (0, 0.9, notes(TROMBONE, "[D,A,]8z[_E,_B,]6[D,A,]12")),
        ]),
        "shengli": (LOUD, 2.4, [
            (0, 1, notes(TRUMPET, "F2A2c2f5z d3e3f3 a16")),
            (0.3, 0.7, notes(BRASS, "[F,CA]6 [_B,DF]6 [CEG]3 [F,CFA]16")),
            (0.3, 0.7, notes(TIMPANI, "F,,12 C,3 F,,12")),
        ]),
        "shibai": (PLAIN, 2.4, [
            (0, 1, notes(HORN, "A6F6E6D18")),
            (0, 0.6, notes(HARP, "[D,A,]12[A,,G,]6[D,,D,F,]18")),
        ]),
        "die": (SOFT, 0.5, [
            (0, 0.7, tone(0.4, 520, 110, harmonics=3, wobble=14)),
            (0, 1, air(0.4, 1400, 250, swell=0.1)),
        ]),
        # Plain attacks, by hand and by bow; a hero's blessing.
        "pugong1": (SOFT, 0.25, [(0, 0.8, air(0.1, 3200, 900, swell=0.2)), (0.02, 1, thud(220, 0.14))]),
        "pugonglr": (SOFT, 0.25, [(0, 1, arrow(300))]),
        "buff": (PLAIN, 0.8, [(0, 0.6, tone(0.6, 220, 660, 4, 0.5, 9)), (0.15, 1, notes(CELESTA, "A2e2a6"))]),
    }


def hero_skills():
    return {
        # Soldier: the charge, the cleave, the stamp.
        "zschongfeng": (PLAIN, 0.55, [
            (0, 0.6, air(0.12, 400, 1500, swell=0.6)),
            (0.05, 1, thud(170, 0.3)),
            (0.05, 0.6, metal(0.45, 310)),
        ]),
        "zs1": (PLAIN, 0.5, [
            (0, 1, air(0.24, 2600, 450, swell=0.2)),
            (0.04, 0.45, metal(0.4, 1240)),
            (0.05, 0.7, thud(190)),
        ]),
        "zs3": (PLAIN, 0.8, [(0, 1, thud(130, 0.45)), (0.03, 0.8, crackle(0.7, 700, 120)), (0, 0.3, metal(0.3, 440))]),
        # Assassin: a stab, a flurry.
        "ckgongji": (PLAIN, 0.3, [(0, 1, slash(5200)), (0.05, 0.5, thud(330, 0.07))]),
        "ckluanwu": (PLAIN, 0.85, [(0, 1, repeated(slash, (4200, 5400, 3800, 5000, 4500, 6000), 0.125))]),
        # Archer: a strong shot, a volley, a whistling shot.
        "lrarrow": (PLAIN, 0.4, [(0, 1, arrow(210)), (0.1, 0.7, thud(170, 0.22))]),
        "lrarrowrain": (PLAIN, 1.1, [(0, 1, repeated(arrow, (340, 280, 390, 310, 260, 360, 300, 250), 0.12))]),
        "lrarrowskill": (PLAIN, 0.6, [
            (0, 0.8, arrow(250)),
            (0, 0.5, tone(0.35, 2600, 1100, swell=0.2)),
            (0.18, 1, blast(0.35, 200)),
        ]),
        # Mage: arcane, fire, frost, lightning.
        "fs1": (PLAIN, 0.45, [(0, 1, tone(0.35, 1500, 260, harmonics=3, wobble=38)), (0, 0.4, air(0.3, 5000, 1200))]),
        "fs2": (PLAIN, 0.9, [(0, 1, blast(0.8, 150)), (0.1, 0.5, crackle(0.75, 3000, 70))]),
        "fs3": (PLAIN, 0.9, [(0, 1, crackle(0.5, 5500, 500)), (0, 0.7, notes(GLOCKENSPIEL, "b'^f'e'b6"))]),
        "fs4": (PLAIN, 0.8, [
            (0, 0.6, repeated(lambda pitch: tone(0.22, pitch, pitch / 2, 30, wobble=57), (180, 240, 150), 0.25)),
            (0, 1, crackle(0.75, 4200, 1400)),
        ]),
        # Priest: the smite, a healing, the resurrection.
        "mscj": (PLAIN, 0.9, [(0, 1, notes(BELLS, "e12")), (0, 0.5, air(0.2, 5000, 1500)), (0, 0.5, thud(250))]),
        "mshuifi": (SOFT, 1.0, [(0, 1, notes(HARP, "FAcfac'8")), (0.05, 0.4, notes(CHOIR, "[Fc]10"))]),
        "msfuhuo": (PLAIN, 1.8, [
            (0, 1, notes(CHOIR, "[CFA]10[CEGc]18")),
            (0, 0.8, notes(HARP, "CFAcfac'2 z2 egc'e'12")),
        ]),
    }


def monster_skills():
    return {
        # Plain attacks, physical and magical.
        "boss101": (SOFT, 0.3, [(0, 1, thud(150, 0.22)), (0, 0.5, air(0.12, 900, 400))]),
        "boss102": (SOFT, 0.35, [(0, 1, tone(0.28, 620, 170, harmonics=4, wobble=24)), (0, 0.4, air(0.2, 1800, 500))]),
        # Claws and fangs; falling rock; spit, spores and spray; ice; thunder; fire; a roar; the eclipse.
        "boss103": (PLAIN, 0.5, [
            (0, 1, repeated(lambda pitch: air(0.16, pitch, 600, swell=0.1, width=0.3), (2800, 2300, 1900), 0.07)),
            (0, 0.5, tone(0.4, 130, 85, 16, 0.1, 33)),
        ]),
        "boss105": (PLAIN, 1.0, [(0, 1, blast(0.7, 95)), (0.1, 0.7, crackle(0.85, 420, 60)), (0.22, 0.5, thud(140))]),
        "boss108": (PLAIN, 0.7, [
            (0, 1, air(0.6, 2600, 500, swell=0.12)),
            (0.03, 0.6, repeated(bubble, (240, 380, 200, 310, 440), 0.08)),
        ]),
        "boss113": (PLAIN, 1.0, [
            (0, 0.8, air(0.9, 1700, 800, swell=0.3, width=0.08)),
            (0, 1, crackle(0.35, 4000, 350)),
            (0, 0.4, metal(0.4, 1700)),
        ]),
        "boss115": (PLAIN, 1.3, [
            (0, 1, air(0.15, 6000, 1500, width=1)),
            (0.03, 1, air(1.2, 500, 60, swell=0.05)),
            (0, 0.6, crackle(0.6, 1400, 500)),
        ]),
        "boss116": (PLAIN, 1.1, [
            (0, 1, air(1.0, 350, 1300, swell=0.2, width=1.2)),
            (0, 0.5, tone(0.8, 85, 55, 8, 0.1, 19)),
            (0.1, 0.4, crackle(0.9, 2400, 45)),
        ]),
        "boss117": (PLAIN, 0.9, [
            (0, 1, tone(0.85, 150, 75, 24, 0.25, 27)),
            (0, 0.6, air(0.8, 900, 400, swell=0.25, width=0.3)),
        ]),
        "boss122": (LOUD, 1.7, [
            (0, 1, notes(CHOIR, "[D,^G,D_E]22")),
            (0, 0.8, notes(BELLS, "D20")),
            (0, 0.9, blast(1.2, 75)),
        ]),
    }


def recipes():
    return interface() | fight() | hero_skills() | monster_skills()
