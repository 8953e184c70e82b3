"""Turns drawings, joints and poses into a unit's skeleton.

Joints and drawings share the figure's SVG axes: the feet stand on the origin and y points down. Poses use the
skeleton's axes: y points up and turns are counter-clockwise.
"""
import math
from typing import NamedTuple, Optional

from .figure import cropped
from .palette import INK
from .svg import ellipse, fill, svg

FAR_SIDE_TINT = "#c9c0d4"
SHADOW_WIDTH = 200
LOOP_KEYS = 12
FLASH = 0.03


class Joint(NamedTuple):
    """With a `turn`, the drawings on the joint are made around the joint itself."""

    parent: str
    x: float
    y: float
    turn: Optional[float] = None


class Layer(NamedTuple):
    """A slot. It may repeat the drawing of its `twin`, darker if it is `far`; a `hidden` one shows only in clips."""

    name: str
    joint: str
    twin: Optional[str] = None
    far: bool = False
    hidden: bool = False
    mirrored: bool = False


class Pose(NamedTuple):
    turn: float = 0
    x: float = 0
    y: float = 0
    wide: float = 1
    tall: float = 1


def _pose(value):
    return value if isinstance(value, Pose) else Pose(value)


def _channels(joint, keys):
    """`keys` are (time, pose, ease); channels that never leave the set-up pose are left out."""
    for tag, fields in (("Turn", slice(0, 1)), ("Move", slice(1, 3)), ("Scale", slice(3, 5))):
        if any(pose[fields] != Pose()[fields] for _, pose, _ in keys):
            text = "; ".join(
                f"{time:.3g}: {' '.join(f'{round(value, 3):g}' for value in pose[fields])} {ease}"
                for time, pose, ease in keys
            )
            yield f'<{tag} bone="{joint}" keys="{text}"/>'


def _fades(shown):
    """Shows each layer from one time to another. Another expression hides the usual face meanwhile."""
    for layer, (start, end) in shown.items():
        if layer in ("fierce", "blink"):
            yield f'<Fade slot="{layer}" keys="0: 0; {start}: 1 Step; {end}: 0 Step"/>'
            yield f'<Fade slot="face" keys="0: 1; {start}: 0 Step; {end}: 1 Step"/>'
        else:
            usual = int(layer.startswith("-"))
            keys = f"0: {usual}; {start:g}: {usual}; {start + FLASH:g}: {1 - usual}; {end - FLASH:g}: {1 - usual}; {end:g}: {usual}"
            yield f'<Fade slot="{layer.lstrip("-")}" keys="{keys}"/>'


def _clip(name, length, tracks, shown):
    lines = [line for joint, keys in tracks.items() for line in _channels(joint, keys)] + list(_fades(shown or {}))
    return f'<Clip name="{name}" length="{length}">' + "".join(f"\n    {line}" for line in lines) + "\n  </Clip>"


def action(name, length, *beats, shown=None):
    """A clip from rest to rest through beats of (time, ease, {joint: pose or turn}).

    The shadow follows the figure along the ground. "-layer" in `shown` hides that layer instead.
    """
    beats = [*([] if beats[0][0] == 0 else [(0, "Linear", {})]), *beats, (length, "InOutSine", {})]
    beats = [(time, ease, {"shadow": Pose(x=_pose(poses.get("figure", 0)).x), **poses}) for time, ease, poses in beats]
    joints = dict.fromkeys(joint for _, _, poses in beats for joint in poses)
    return _clip(
        name,
        length,
        {joint: [(time, _pose(poses.get(joint, 0)), ease) for time, ease, poses in beats] for joint in joints},
        shown,
    )


class Wave(NamedTuple):
    """Swings a joint between `pose` and its opposite, or, as a `hop`, between rest and `pose` twice as often."""

    pose: object
    lag: float = 0
    beats: int = 1
    hop: bool = False

    def at(self, share):
        swing = math.sin(math.tau * (share * self.beats - self.lag))
        swing = abs(swing) if self.hop else swing
        return Pose(*(rest + (peak - rest) * swing for rest, peak in zip(Pose(), _pose(self.pose))))


def loop(name, length, shown=None, **waves):
    def keys(wave):
        count = LOOP_KEYS * wave.beats
        return [(length * i / count, wave.at(i / count), "Linear") for i in range(count + 1)]

    return _clip(name, length, {joint: keys(wave) for joint, wave in waves.items()}, shown)


def attack(wind_up, blow, follow_through=None, **shown):
    """The blow lands at 0.5 s, when the fight deals the damage."""
    return action(
        "attack",
        0.8,
        (0.36, "OutQuad", wind_up),
        (0.5, "InQuad", blow),
        (0.6, "OutQuad", follow_through or blow),
        shown={"fierce": (0.2, 0.7), **shown},
    )


def skill(gather, peak, release, **shown):
    """The skill is released at 0.6 s."""
    return action(
        "skill",
        1.2,
        (0.22, "InOutSine", gather),
        (0.47, "OutQuad", peak),
        (0.6, "InQuad", release),
        (0.9, "Linear", release),
        shown={"fierce": (0.2, 1.0), **shown},
    )


def landing(**flung):
    """A drop from above that ends in a squash; `flung` are the poses of what trails behind in the fall."""
    return action(
        "landing",
        0.5,
        (0, "Linear", {"figure": Pose(y=260, wide=0.9, tall=1.12), "shadow": Pose(wide=0.3, tall=0.3), **flung}),
        (0.22, "InQuad", {"figure": Pose(wide=0.94, tall=1.08), **flung}),
        (0.31, "OutQuad", {"figure": Pose(wide=1.16, tall=0.8)}),
        (0.42, "InOutSine", {"figure": Pose(wide=0.97, tall=1.04)}),
    )


class Rig(NamedTuple):
    """Every rig has the joints "root" and "shadow", which stay on the ground, and "figure", which carries the rest."""

    joints: dict
    layers: list
    clips: list
    shadow_width: float
    size: float = 1

    def _bones(self):
        yield f'<Bone name="root" scale="{self.size:g} {self.size:g}"/>'
        joints = {"shadow": Joint("root", 0, 0), "figure": Joint("root", 0, 0), **self.joints}
        for name, joint in joints.items():
            parent = joints.get(joint.parent, Joint("", 0, 0))
            yield f'<Bone name="{name}" parent="{joint.parent}" at="{joint.x - parent.x:g} {parent.y - joint.y:g}" rotation="{joint.turn or 0:g}"/>'

    def _slots(self):
        size = self.shadow_width / SHADOW_WIDTH
        yield f'<Slot name="shadow" bone="shadow" picture="/units/shadow" alpha="0.3" scale="{size:g} {size:g}"/>'
        for layer in self.layers:
            look = (f' color="{FAR_SIDE_TINT}"' if layer.far else "") + (' alpha="0"' if layer.hidden else "")
            look += ' scale="-1 1"' if layer.mirrored else ""
            yield f'<Slot name="{layer.name}" bone="{layer.joint}"{look}/>'

    def _origin(self, layer_name):
        joint = self.joints.get(next(layer.joint for layer in self.layers if layer.name == layer_name))
        return (joint.x, joint.y) if joint and joint.turn is None else (0, 0)

    def publish(self, out, folder, name, skins, detail):
        """`skins` maps a skin's name to its drawings by layer. Skins share the pictures that they have in common."""
        out.picture(
            "units/shadow", svg(SHADOW_WIDTH + 4, 48, fill(ellipse(0, 0, SHADOW_WIDTH / 2, 22), INK), centred=True)
        )
        made = {}
        lines = [*self._bones(), *self._slots()]
        for skin, drawings in skins.items():
            lines.append(f'<Skin name="{skin}">')
            for layer in self.layers:
                source = layer.twin or layer.name
                drawing = drawings.get(source)
                if not drawing:
                    continue
                if drawing not in made:
                    picture, x, y = cropped(drawing, detail)
                    made[drawing] = f"{skin}/{source}", x, y
                    out.picture(f"{folder}/{name}/{skin}/{source}", picture)
                (path, x, y), (origin_x, origin_y) = made[drawing], self._origin(source)
                across = origin_x - x if layer.mirrored else x - origin_x
                lines.append(f'  <Part slot="{layer.name}" picture="{path}" at="{across:g} {origin_y - y:g}"/>')
            lines.append("</Skin>")
        body = "".join(f"  {line}\n" for line in lines + self.clips)
        out.skeleton(name, f'<Skeleton pictures="{folder}/{name}">\n{body}</Skeleton>\n')
