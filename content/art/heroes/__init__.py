"""The five heroes. Each module gives a rig, the drawings common to all skins, six skins, its colours and its relic."""
from kit.palette import BRASS, RED

from . import archer, assassin, keepsakes, mage, priest, soldier

HEROES = {"soldier": soldier, "priest": priest, "archer": archer, "mage": mage, "assassin": assassin}
DETAIL = 2  # The hero pages show them at twice their size and more.


def draw(out):
    for name, hero in HEROES.items():
        skins = {f"p{number}": {**hero.common(), **skin} for number, skin in enumerate(hero.skins(), 1)}
        hero.RIG.publish(out, "heroes", name, skins, DETAIL)
        out.picture(f"portraits/{name}", keepsakes.portrait(skins["p1"]))
        for level in range(len(keepsakes.CLOAK_CUTS)):
            out.picture(
                f"cloaks/{name}{level + 1}", keepsakes.cloak(*hero.COLORS, hero.relic(BRASS, RED, level), level)
            )
        for level in range(len(keepsakes.RELIC_FINISHES)):
            out.picture(f"artifacts/{name}{level + 1}", keepsakes.artifact(hero.relic, level))
