"""An effect is a list of pictures, each with its own keys. It can be written as a skeleton's clip or baked into a flip-book.

Poses use the skeleton's axes: y points up and turns are counter-clockwise.
"""
import random
from typing import NamedTuple

from kit.svg import group, svg
from sheets import EASES

LOOP_KEYS = 16
INSTANT = 0.002


class Art(NamedTuple):
    """A drawing around its pivot. The picture's centre lies `rise` above the pivot."""
    name: str
    width: int
    height: int
    body: str
    rise: float = 0
    detail: float = 1


class Pose(NamedTuple):
    x: float = 0
    y: float = 0
    size: float = 1
    wide: float = 1
    tall: float = 1
    turn: float = 0
    alpha: float = 1


class Piece(NamedTuple):
    """`keys` are (time, pose, ease). `squash` flattens it after it has turned, to lay it on the ground."""
    art: Art
    keys: list
    squash: float = 1

    def pose_at(self, time):
        if time < self.keys[0][0]:
            return Pose(alpha=0)
        for (start, before, _), (end, after, ease) in zip(self.keys, self.keys[1:]):
            if time < end:
                share = EASES[ease]((time - start) / (end - start))
                return Pose(*(a + (b - a) * share for a, b in zip(before, after)))
        return self.keys[-1][1]


def key(time, ease="OutQuad", **changes):
    """What has changed by `time`; the rest stays as the key before left it."""
    return time, ease, changes


class Effect:
    def __init__(self, seed, length=1):
        self.length = length
        self.dice = random.Random(seed)
        self.pieces = []

    def show(self, art, *keys, squash=1):
        """The picture is hidden until its first key."""
        pose, posed = Pose(), []
        for time, ease, changes in keys:
            if time > self.length + INSTANT:
                raise ValueError(f"{art.name} has a key at {time:g}, after its effect has ended")
            pose = pose._replace(**changes)
            posed.append((time, pose, ease))
        self.pieces.append(Piece(art, posed, squash))

    def repeat(self, art, motion, count=1, squash=1):
        """For loops: `count` pictures follow each other through `motion(share, index)`, which gives a pose for a share of 0 to 1."""
        for index in range(count):
            lead = round(LOOP_KEYS * index / count)
            keys = []
            for step in range(LOOP_KEYS + 1):
                time, place = self.length * step / LOOP_KEYS, step + lead
                keys.append((time, motion((place if place <= LOOP_KEYS else place - LOOP_KEYS) / LOOP_KEYS, index), "Linear"))
                if lead and place == LOOP_KEYS:
                    keys.append((time + INSTANT / 10, motion(0, index), "Linear"))
            self.pieces.append(Piece(art, keys, squash))


def _channel(tag, target, keys, values):
    texts = [(time, " ".join(f"{round(value, 2):g}" for value in values(pose)), ease) for time, pose, ease in keys]
    if len({text for _, text, _ in texts}) == 1:
        texts = texts[:1]
    return f'    <{tag} {target} keys="' + "; ".join(f"{round(time, 4):g}: {text} {ease}" for time, text, ease in texts) + '"/>'


def _channels(name, piece):
    start, first, _ = piece.keys[0]
    fades = [(0, Pose(alpha=0), "Step"), (start, first, "Step"), *piece.keys[1:]] if start else piece.keys
    bone = f'bone="{name}"'
    return [_channel("Move", bone, piece.keys, lambda pose: (pose.x, pose.y / piece.squash)),
            _channel("Turn", bone, piece.keys, lambda pose: (pose.turn,)),
            _channel("Scale", bone, piece.keys, lambda pose: (pose.size * pose.wide, pose.size * pose.tall)),
            _channel("Fade", f'slot="{name}"', fades, lambda pose: (pose.alpha,))]


def write_skeleton(out, name, clips):
    """Each clip shows its own pieces, so the set-up pose shows nothing."""
    bones, slots, played = ['  <Bone name="root"/>'], [], []
    for clip, effect in clips.items():
        played.append(f'  <Clip name="{clip}" length="{effect.length:g}">')
        for piece in effect.pieces:
            art, parent = piece.art, "root"
            out.picture(f"effects/parts/{art.name}", svg(art.width, art.height, group(art.body, transform=f"translate(0 {art.rise:g})"),
                                                         centred=True, detail=art.detail))
            part = f"{art.name}{len(slots)}"
            if piece.squash != 1:
                parent = f"{part}_plane"
                bones.append(f'  <Bone name="{parent}" parent="root" scale="1 {piece.squash:g}"/>')
            bones.append(f'  <Bone name="{part}" parent="{parent}"/>')
            slots.append(f'  <Slot name="{part}" bone="{part}" picture="{art.name}" at="0 {art.rise:g}" alpha="0"/>')
            played += _channels(part, piece)
        played.append("  </Clip>")
    out.skeleton(name, "\n".join(['<Skeleton pictures="effects/parts">', *bones, *slots, *played, "</Skeleton>\n"]))


def _posed(piece, time):
    pose = piece.pose_at(time)
    if pose.alpha < 0.02 or min(abs(pose.size * pose.wide), abs(pose.size * pose.tall)) < 0.01:
        return ""
    return group(piece.art.body, opacity=round(min(pose.alpha, 1), 2), transform=(
        f"translate({pose.x:.1f} {-pose.y:.1f}) scale(1 {piece.squash:g}) rotate({-pose.turn:.1f}) "
        f"scale({pose.size * pose.wide:.3f} {pose.size * pose.tall:.3f})"))


def write_flip_book(out, name, effect, width, height, frames, detail):
    for frame in range(frames):
        time = effect.length * (frame + 0.5) / frames
        out.picture(f"effects/{name}/{frame + 1}", svg(width, height, *(_posed(piece, time) for piece in effect.pieces), centred=True, detail=detail))
