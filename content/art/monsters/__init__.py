"""The monsters. Each module gives a rig and six skins: meadow, swamp, desert, frost, fire and shadow."""
from . import bat, boar, dragon, ghost, goblin, golem, imp, mushroom, skeleton, slime, spider, treant, wolf

MONSTERS = (slime, mushroom, goblin, skeleton, golem, treant, imp, wolf, boar, spider, bat, ghost, dragon)
DETAIL = 1.4  # Bosses are shown enlarged.


def draw(out):
    for monster in MONSTERS:
        name = monster.__name__.rpartition(".")[2]
        skins = {f"e{number}": skin for number, skin in enumerate(monster.skins(), 1)}
        monster.RIG.publish(out, "monsters", name, skins, round(DETAIL * monster.RIG.size, 2))
