"""How each family of monsters is jointed and how it moves."""
from kit.rig import Joint, Layer, Pose, Rig, Wave, attack, landing, loop, skill

TRAIL = Layer("trail", "figure", hidden=True)
STRIKE = (0.44, 0.64)
RELEASE = (0.54, 0.85)


def _face(joint):
    return [Layer("face", joint), Layer("fierce", joint, hidden=True)]


def blob(hat, shoulder, shadow):
    """Squashes, stretches and throws its whole body."""
    joints = {"body": Joint("figure", 0, 0), "hat": Joint("body", *hat), "arm": Joint("body", *shoulder)}
    layers = [Layer("arm", "arm"), Layer("body", "body"), *_face("body"), Layer("hat", "hat"), TRAIL]
    squashed, stretched = Pose(wide=1.2, tall=0.76), Pose(wide=0.86, tall=1.18)
    return Rig(
        joints,
        layers,
        [
            loop("idle", 1.6, body=Wave(Pose(wide=1.03, tall=0.96)), hat=Wave(2, 0.2), arm=Wave(5, 0.1)),
            loop(
                "walking",
                1,
                figure=Wave(Pose(y=36), hop=True),
                body=Wave(Pose(wide=1.07, tall=0.92), -0.25, 2),
                hat=Wave(3, 0.1, 2),
                arm=Wave(10, 0, 2),
            ),
            attack(
                {"figure": Pose(x=-24), "body": squashed._replace(turn=6), "hat": 5, "arm": 30},
                {"figure": Pose(x=70, y=26), "body": stretched._replace(turn=-18), "hat": -5, "arm": -40},
                {"figure": Pose(x=78), "body": squashed, "hat": -7, "arm": -30},
                trail=STRIKE,
            ),
            skill(
                {"body": squashed},
                {"figure": Pose(y=110), "body": stretched, "arm": 35},
                {"body": Pose(wide=1.26, tall=0.74), "arm": -25},
            ),
            landing(hat=6, arm=30),
        ],
        shadow,
    )


def biped(hips, neck, shoulders, hand, shadow, size=1, weapon_turn=-22, pace=0.7, brawler=False):
    """`hips` and `shoulders` are the near and the far one. A `brawler` strikes with its fist instead of a weapon."""
    joints = {
        "leg": Joint("figure", *hips[0]),
        "far_leg": Joint("figure", *hips[1]),
        "body": Joint("figure", 0, hips[0][1]),
        "back": Joint("body", *shoulders[0]),
        "head": Joint("body", *neck, 0),
        "arm": Joint("body", *shoulders[0]),
        "far_arm": Joint("body", *shoulders[1]),
        "weapon": Joint("far_arm", *hand, weapon_turn),
    }
    layers = [
        Layer("back", "back"),
        Layer("far_leg", "far_leg", "leg", far=True),
        Layer("leg", "leg"),
        Layer("far_arm", "far_arm", "arm", far=True, mirrored=True) if brawler else Layer("far_arm", "far_arm"),
        Layer("body", "body"),
        Layer("head", "head"),
        *_face("head"),
        Layer("weapon", "weapon"),
        Layer("arm", "arm"),
        TRAIL,
    ]
    raised = {
        "figure": Pose(x=-12),
        "body": 11,
        "head": 4,
        "far_arm": Pose(55, 12, 6),
        "weapon": -48,
        "arm": 25,
        "back": 8,
    }
    struck = {
        "figure": Pose(x=44),
        "body": -15,
        "head": 5,
        "far_arm": Pose(-8, 6),
        "weapon": -62 - weapon_turn,
        "arm": -35,
        "back": -14,
        "leg": -26,
        "far_leg": 20,
    }
    aloft = {**raised, "figure": Pose(y=56), "arm": -100, "leg": -20, "far_leg": 30}
    if brawler:
        raised = {**raised, "far_arm": -30, "arm": 30}
        struck = {**struck, "body": -11, "far_arm": 72, "arm": -40, "leg": -14, "far_leg": 10}
        aloft = {"figure": Pose(y=40), "body": 8, "head": 6, "arm": -85, "far_arm": 85}
    slammed = {"figure": Pose(wide=1.08, tall=0.88), "body": -12, "arm": 35, "far_arm": 30} if brawler else struck
    return Rig(
        joints,
        layers,
        [
            loop(
                "idle",
                1.9,
                body=Wave(Pose(y=2, tall=1.015)),
                head=Wave(Pose(2, y=1), 0.12),
                back=Wave(4, 0.25),
                arm=Wave(-4, 0.1),
                far_arm=Wave(4, 0.15),
                weapon=Wave(-3, 0.25),
            ),
            loop(
                "walking",
                pace,
                figure=Wave(Pose(-2, y=7), 0.25, hop=True),
                leg=Wave(24),
                far_leg=Wave(-24),
                arm=Wave(-16),
                far_arm=Wave(10),
                head=Wave(2, 0.1, 2),
                back=Wave(6, 0.2, 2),
            ),
            attack(raised, struck, trail=STRIKE),
            skill({"figure": Pose(wide=1.06, tall=0.9), "body": -7, "head": -6}, aloft, slammed, trail=RELEASE),
            landing(arm=-50, far_arm=30, back=-20),
        ],
        shadow,
        size,
    )


def beast(neck, tail, fore, hind, shadow, stride=26, size=1):
    """Four legs, or four groups of them; the far ones repeat the near ones a step ahead."""
    joints = {"body": Joint("figure", *hind), "head": Joint("body", *neck, 0), "tail": Joint("body", *tail)}
    for name, (x, y) in (("fore", fore), ("hind", hind)):
        joints |= {name: Joint("body", x, y), f"far_{name}": Joint("body", x + 34, y - 5)}
    layers = [
        Layer("far_hind", "far_hind", "hind", far=True),
        Layer("far_fore", "far_fore", "fore", far=True),
        Layer("tail", "tail"),
        Layer("body", "body"),
        Layer("hind", "hind"),
        Layer("fore", "fore"),
        Layer("head", "head"),
        *_face("head"),
        TRAIL,
    ]
    pounce = {
        "figure": Pose(x=76, y=16),
        "body": 5,
        "head": Pose(6, 10),
        "fore": stride * 1.6,
        "far_fore": stride * 2,
        "hind": -stride * 1.5,
        "far_hind": -stride,
        "tail": 14,
    }
    crouch = {
        "figure": Pose(x=-26, wide=1.03, tall=0.9),
        "head": Pose(-12, y=-6),
        "tail": -14,
        "fore": 10,
        "far_fore": 10,
    }
    reared = {
        "body": 24,
        "hind": -24,
        "far_hind": -24,
        "head": 10,
        "fore": stride,
        "far_fore": stride * 1.7,
        "tail": -22,
    }
    return Rig(
        joints,
        layers,
        [
            loop(
                "idle", 1.8, figure=Wave(Pose(tall=1.015)), head=Wave(Pose(2, y=2), 0.15), tail=Wave(stride / 5, 0.1, 2)
            ),
            loop(
                "walking",
                0.6,
                figure=Wave(Pose(y=8), 0.25, hop=True),
                fore=Wave(stride),
                far_fore=Wave(-stride),
                hind=Wave(-stride),
                far_hind=Wave(stride),
                head=Wave(2.5, 0.1, 2),
                tail=Wave(stride / 4, 0.2),
            ),
            attack(crouch, pounce, {"figure": Pose(x=80), "head": Pose(-8, 10)}, trail=STRIKE),
            skill(
                crouch,
                reared,
                {"figure": Pose(x=16, wide=1.05, tall=0.92), "head": Pose(4, 14, wide=1.1, tall=1.1), "tail": -12},
            ),
            landing(tail=-20, fore=20, far_fore=25, hind=-20),
        ],
        shadow,
        size,
    )


def flyer(centre, neck, wings, tail, shadow, beat=22, spread=True, size=1):
    """`spread` wings stand out on either side; otherwise both sweep back and the far one repeats the near one."""
    joints = {
        "body": Joint("figure", *centre),
        "head": Joint("body", *neck, 0),
        "tail": Joint("body", *tail),
        "wing": Joint("body", *wings[0]),
        "far_wing": Joint("body", *wings[1]),
    }
    far_wing = Layer("far_wing", "far_wing") if spread else Layer("far_wing", "far_wing", "wing", far=True)
    layers = [
        far_wing,
        Layer("wing", "wing"),
        Layer("tail", "tail"),
        Layer("body", "body"),
        Layer("head", "head"),
        *_face("head"),
        TRAIL._replace(joint="head"),
    ]
    side = -1 if spread else 1

    def flap(turn):
        return {"wing": turn, "far_wing": side * turn}

    def hover(name, length, beats, lean):
        return loop(
            name,
            length,
            body=Wave(Pose(lean, y=10)),
            wing=Wave(beat, 0.1, beats),
            far_wing=Wave(side * beat, 0.13, beats),
            tail=Wave(7, 0.25),
            head=Wave(1.5, 0.2),
        )

    return Rig(
        joints,
        layers,
        [
            hover("idle", 1.6, 2 if beat > 10 else 1, 0),
            hover("walking", 0.9, 2, 4),
            attack(
                {"body": Pose(14, -26, 30), **flap(-28), "tail": 12},
                {"body": Pose(-14, 84, 6), **flap(34), "tail": -18},
                trail=STRIKE,
            ),
            skill(
                {"body": Pose(y=-14, wide=0.94, tall=0.94), **flap(40)},
                {"body": Pose(12, y=50), **flap(-30)},
                {"body": Pose(-6, 20, 20, 1.1, 1.1), **flap(12), "tail": -14},
                trail=RELEASE,
            ),
            landing(**flap(-35)),
        ],
        shadow,
        size,
    )
