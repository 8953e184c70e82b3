#!/usr/bin/env python3
"""Renders contact sheets of what build.py made, to judge the art side by side.

usage: sheets.py OUT SHEETS [NAME...]

A NAME is a folder of sprites ("Atlas/EquipAtlas"), a skeleton ("soldier": its skins, and each clip as a film strip), or
"skins:PATTERN" for the skins of every skeleton whose name matches. Without names, everything is rendered.
"""
import base64
import fnmatch
import math
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SHEET_WIDTH = 1900
STRIP_FRAMES = 9
GROUND = "#6f8f86"


def out_bounce(t):
    for end, middle, rest in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if t < end / 2.75:
            return 7.5625 * (t - middle / 2.75) ** 2 + rest
    return 1


EASES = {
    "Linear": lambda t: t,
    "Step": math.floor,
    "InQuad": lambda t: t * t,
    "OutQuad": lambda t: t * (2 - t),
    "InOutQuad": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2,
    "InOutSine": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "InBack": lambda t: t * t * (2.70158 * t - 1.70158),
    "OutBack": lambda t: 1 + (t - 1) ** 2 * (2.70158 * (t - 1) + 1.70158),
    "OutBounce": out_bounce,
}


def numbers(text):
    return [float(word) for word in text.split()]


def keys_of(channel):
    return [(float(key.split(":")[0]), key.split(":")[1].split()) for key in channel.get("keys").split(";") if key.strip()]


def sample(channel, time):
    start, before = None, None
    for at, words in keys_of(channel):
        ease = EASES[words.pop()] if words[-1][0].isalpha() else EASES["InOutSine"]
        values = [float(word) for word in words]
        if time < at:
            return values if before is None else [a + (b - a) * ease((time - start) / (at - start)) for a, b in zip(before, values)]
        start, before = at, values
    return before


class Sheets:
    def __init__(self, made, folder):
        self.resources = Path(made) / "Resources"
        self.folder = Path(folder)
        self.sizes = {sprite.get("name"): numbers(sprite.get("size")) for sprite in ET.parse(self.resources / "Sprites.xml").getroot()}
        self.skeletons = {path.stem: ET.parse(path).getroot() for path in sorted(self.resources.glob("Skeletons/*.xml"))}
        self.definitions = {}

    def image(self, name):
        width, height = self.sizes[name]
        ident = "p" + name.encode().hex()
        if ident not in self.definitions:
            data = base64.b64encode((self.resources / "Pictures" / f"{name}.png").read_bytes()).decode()
            self.definitions[ident] = (f'<image id="{ident}" x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" '
                                       f'preserveAspectRatio="none" href="data:image/png;base64,{data}"/>')
        return f'<use href="#{ident}"/>'

    def tint(self, color):
        red, green, blue = (int(color[i:i + 2], 16) / 255 for i in (1, 3, 5))
        ident = "t" + color[1:]
        self.definitions[ident] = (f'<filter id="{ident}" color-interpolation-filters="sRGB"><feColorMatrix '
                                   f'values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter>')
        return f' filter="url(#{ident})"'

    def pose(self, skeleton, skin, clip=(), time=0):
        """The skeleton as SVG, and the corners of its pictures."""
        channels = {(channel.tag, channel.get("bone") or channel.get("slot")): channel for channel in clip}

        def animated(kind, name, rest):
            return sample(channels[kind, name], time) if (kind, name) in channels else rest

        def placed(parent, item, name=None):
            x, y = (a + b for a, b in zip(numbers(item.get("at", "0 0")), animated("Move", name, [0, 0])))
            wide, tall = (a * b for a, b in zip(numbers(item.get("scale", "1 1")), animated("Scale", name, [1, 1])))
            angle = math.radians(float(item.get("rotation", 0)) + animated("Turn", name, [0])[0])
            a, b, c, d = math.cos(angle) * wide, math.sin(angle) * wide, -math.sin(angle) * tall, math.cos(angle) * tall
            p, q, r, s, u, v = parent
            return p * a + r * b, q * a + s * b, p * c + r * d, q * c + s * d, p * x + r * y + u, q * x + s * y + v

        bones = {None: (1, 0, 0, -1, 0, 0)}
        for bone in skeleton.findall("Bone"):
            bones[bone.get("name")] = placed(bones[bone.get("parent")], bone, bone.get("name"))
        parts = {part.get("slot"): part.attrib for part in (skin if skin is not None else ())}
        drawn, corners = [], []
        for slot in skeleton.findall("Slot"):
            item = {**slot.attrib, **parts.get(slot.get("name"), {})}
            picture = item.get("picture", "none")
            for at, words in keys_of(channels["Swap", item["name"]]) if ("Swap", item["name"]) in channels else ():
                picture = words[0] if at <= time else picture
            alpha = animated("Fade", item["name"], [float(item.get("alpha", 1))])[0]
            a, b, c, d, x, y = placed(bones[item["bone"]], item)
            if picture == "none" or alpha <= 0 or abs(a * d - b * c) < 1e-6:
                continue
            name = picture[1:] if picture.startswith("/") else f'{skeleton.get("pictures")}/{picture}'
            look = self.tint(item["color"]) if "color" in item else ""
            look += ' style="mix-blend-mode:screen"' if item.get("blend") == "add" else ""
            drawn.append(f'<g transform="matrix({a} {b} {-c} {-d} {x} {y})" opacity="{alpha}"{look}>{self.image(name)}</g>')
            width, height = (side / 2 for side in self.sizes[name])
            corners += [(a * i + c * j + x, b * i + d * j + y) for i in (-width, width) for j in (-height, height)]
        return "".join(drawn), corners

    def save(self, name, cells, columns):
        """Cells are (caption, SVG, corners); all are shown at one scale."""
        xs, ys = zip(*[corner for cell in cells for corner in cell[2]], (0, 0), (1, 1))
        cell_width = SHEET_WIDTH / columns
        scale = min(1, (cell_width - 6) / (max(xs) - min(xs)))
        cell_height = (max(ys) - min(ys)) * scale + 24
        body = []
        for index, (caption, picture, _) in enumerate(cells):
            x, y = index % columns * cell_width, index // columns * cell_height
            body.append(f'<g transform="translate({x + 3} {y + 20}) scale({scale}) translate({-min(xs)} {-min(ys)})">{picture}</g>'
                        f'<text x="{x + 4}" y="{y + 15}" font-size="14" font-family="sans-serif" fill="#fff">{caption}</text>')
        sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{math.ceil(len(cells) / columns) * cell_height}">'
                 f'<defs>{"".join(self.definitions.values())}</defs><rect width="100%" height="100%" fill="{GROUND}"/>{"".join(body)}</svg>')
        self.definitions = {}
        self.folder.mkdir(parents=True, exist_ok=True)
        target = self.folder / ("".join(letter if letter.isalnum() else "_" for letter in name) + ".png")
        subprocess.run(["rsvg-convert", "--unlimited", "-o", target], input=sheet.encode(), check=True)
        print(target)

    def sprites(self, folder):
        names = [name for name in self.sizes if name.startswith(folder + "/")]
        cells = []
        for name in names:
            width, height = self.sizes[name]
            cells.append((name[len(folder) + 1:], self.image(name), [(-width / 2, -height / 2), (width / 2, height / 2)]))
        widest = max(self.sizes[name][0] for name in names)
        self.save(folder, cells, max(3, min(14, int(SHEET_WIDTH // widest))))

    def skin_cells(self, name):
        skeleton = self.skeletons[name]
        return [(f'{name} {skin.get("name")}', *self.pose(skeleton, skin)) for skin in skeleton.findall("Skin")]

    def film(self, name):
        skeleton = self.skeletons[name]
        cells = self.skin_cells(name)
        cells += [("", "", [])] * (-len(cells) % STRIP_FRAMES)
        for clip in skeleton.findall("Clip"):
            for frame in range(STRIP_FRAMES):
                time = float(clip.get("length")) * frame / (STRIP_FRAMES - 1)
                cells.append((f'{clip.get("name")} {time:.2f}', *self.pose(skeleton, skeleton.find("Skin"), clip, time)))
        self.save(name, cells, STRIP_FRAMES)

    def render(self, name):
        if name.startswith("skins:"):
            self.save(name, [cell for match in fnmatch.filter(self.skeletons, name[6:]) for cell in self.skin_cells(match)], 6)
        elif name in self.skeletons:
            self.film(name)
        else:
            self.sprites(name)

    def everything(self):
        folders = {"/".join(name.split("/")[:2 if name.startswith("Atlas/") else 1]) for name in self.sizes if "/" in name}
        return [*sorted(folders), *self.skeletons, "skins:*"]


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sheets = Sheets(*sys.argv[1:3])
    for wanted in sys.argv[3:] or sheets.everything():
        sheets.render(wanted)
