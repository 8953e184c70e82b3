"""The five heroes. Each module gives a rig, the drawings common to all skins, six skins, its colours and its relic."""
from kit.palette import BRASS, RED

from . import archer, artifacts, assassin, keepsakes, mage, priest, soldier

HEROES = {"soldier": soldier, "priest": priest, "archer": archer, "mage": mage, "assassin": assassin}
BADGE_LEVEL = 2  # The relic that marks a hero's profession is of plain steel.
DETAIL = 2  # The hero pages show them at twice their size and more.


def draw(out):
    for name, hero in HEROES.items():
        skins = {f"p{number}": {**hero.common(), **skin} for number, skin in enumerate(hero.skins(), 1)}
        hero.RIG.publish(out, "heroes", name, skins, DETAIL)
        out.picture(f"portraits/{name}", keepsakes.portrait(skins["p1"]))
        out.picture(f"badges/{name}", keepsakes.artifact(hero.relic, BADGE_LEVEL))
        for level in range(len(keepsakes.CLOAK_CUTS)):
            out.picture(
                f"cloaks/{name}{level + 1}", keepsakes.cloak(*hero.COLORS, hero.relic(BRASS, RED, level), level)
            )
        for level in range(len(keepsakes.RELIC_FINISHES)):
            out.picture(f"artifacts/{name}{level + 1}", keepsakes.artifact(artifacts.ARTIFACTS[name], level))
