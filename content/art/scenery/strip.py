"""The map strip: a trail across parchment, with a stand for each stage's monster."""
from kit.palette import BONE, BRASS, GREEN, INK, PARCHMENT, RED, STEEL, STONE, WOOD, YELLOW, Shades
from kit.svg import ellipse, fill, glow, group, rounded, shaded, stroke, svg

from . import nature
from .paint import Layer, at

SEPIA = Shades("#e6cf9f", "#dcc08c", "#cfae78")


def page():
    layer = Layer(1080, 200, 1)
    layer.wash(-4, 204, PARCHMENT.light, PARCHMENT.base, PARCHMENT.base)
    for x, scale in ((30, 0.24), (290, 0.3), (500, 0.2), (560, 0.28), (830, 0.22), (1050, 0.3)):
        layer.put(x, 112, nature.mountain(layer.dice, SEPIA), scale)
    layer.hills(112, 14, Shades(PARCHMENT.light, PARCHMENT.base, SEPIA.base))
    layer.scatter(16, 112, 128, fill("M-11 0L0 -30L11 0H2V6H-2V0Z", PARCHMENT.dark), (0.6, 1))
    for y in (0, 200):
        layer.add(stroke(f"M-10 {y}H1090", INK, 26), stroke(f"M-10 {y}H1090", WOOD.base, 18), stroke(f"M-10 {y}H1090", WOOD.light, 6))
    return svg(1080, 200, layer.art())


def path():
    trail = "M-135 20Q-67 2 0 20T135 20T270 20T405 20"
    return svg(270, 40, stroke(trail, PARCHMENT.dark, 20), f'<g stroke-dasharray="8 14.7">{stroke(trail, WOOD.base, 6)}</g>')


def stand(rim, face):
    return (fill(ellipse(2, 14, 58, 16), INK, 0.2) + shaded("M-52 -6V6A52 18 0 0 0 52 6V-6Z", Shades(rim.base, rim.dark, rim.dark), outline=4)
            + shaded(ellipse(0, -6, 52, 18), rim, depth=3, outline=4) + fill(ellipse(0, -6, 37, 11), face.dark) + fill(ellipse(0, -5, 35, 9), face.base))


def skull():
    horn = shaded("M-18 -14Q-42 -14 -38 -42Q-30 -28 -12 -28Z", RED, depth=2, outline=4)
    return (horn + at(0, 0, horn, flip=True) + shaded("M-15 16Q-28 10 -27 -6Q-26 -32 0 -32Q26 -32 27 -6Q28 10 15 16V28H-15Z", BONE, depth=3, outline=4)
            + fill("M-19 -9L-4 -2Q-6 8 -13 7Q-21 4 -19 -9ZM19 -9L4 -2Q6 8 13 7Q21 4 19 -9ZM0 7L4 14H-4Z", INK) + stroke("M-5 21V27M5 21V27", INK, 3))


def crossed_swords():
    sword = (shaded("M-7 14V-32L0 -44L7 -32V14Z", STEEL, depth=2, outline=4) + shaded(rounded(-4, 18, 8, 20, 3), WOOD, depth=1, outline=4)
             + shaded(rounded(-16, 12, 32, 9, 4), BRASS, depth=2, outline=4))
    return at(0, 0, sword, turn=-42) + at(0, 0, sword, turn=42)


def flag():
    return (shaded(rounded(-30, -42, 9, 92, 4), WOOD, depth=2, outline=4) + shaded(ellipse(-25.5, -44, 7), BRASS, depth=2, outline=4)
            + shaded("M-21 -36Q-4 -44 8 -34Q20 -26 36 -32L26 -16L36 0Q18 6 6 -2Q-6 -10 -21 -2Z", RED, depth=3, outline=4))


def draw(out):
    out.picture("strip/page", page())
    out.picture("strip/path", path())
    for name, rim, face in (("reached", BRASS, GREEN), ("unreached", STONE, STONE), ("boss", BRASS, RED)):
        out.picture(f"strip/node_{name}", svg(128, 64, stand(rim, face), centred=True))
    out.picture("strip/skull", svg(88, 92, group(skull(), transform="translate(0 6)"), centred=True))
    out.picture("strip/in_fight", svg(110, 110, glow(0, 0, 55, YELLOW.base), crossed_swords(), centred=True))
    out.picture("strip/flag", svg(84, 110, flag(), centred=True))
