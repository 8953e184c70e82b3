"""Skill effects, the looks of buffs, banners, the chest and the loading screen's show."""
from . import banners, chest, hero_skills, monster_skills, unit_gauges, unit_looks
from .timeline import Effect, write_flip_book, write_skeleton

FRAMES = 16
FLIP_BOOK_DETAIL = 0.6
LOOP_LENGTH = 1.4

# Clips by name, each with what stages it and its length. The loading screen's monster rests until its clip has ended.
SHOWS = {
    "death": {"die": (unit_looks.death, 0.8)},
    "banner": {"cleared_en": (banners.victory, 1.9), "defeat_en": (banners.defeat, 1.9)},
    "boss_intro": {"cleared_en": (banners.boss_intro, 1.5)},
    "chest": {"daiji": (chest.waiting, 2), "open": (chest.opening, 1.2), "exit": (chest.leaving, 0.7)},
    "loading_show": {"2": (monster_skills.flame_breath, 2.6), "3": (hero_skills.sundering_slash, 1)},
}


def staged(stage, length=1):
    effect = Effect(stage.__name__, length)
    stage(effect)
    return effect


def draw(out):
    unit_gauges.draw(out)
    flip_books = dict(unit_looks.FLIP_BOOKS)
    for side in (hero_skills, monster_skills):
        for skill, stage in side.SKELETONS.items():
            write_skeleton(out, f"skill{skill}", {"play": staged(stage)})
        flip_books.update({f"skill{skill}": book for skill, book in side.FLIP_BOOKS.items()})
    for name, (stage, width, height) in flip_books.items():
        write_flip_book(out, name, staged(stage), width, height, FRAMES, FLIP_BOOK_DETAIL)
    for name, stage in unit_looks.LOOPS.items():
        write_skeleton(out, name, {"play": staged(stage, LOOP_LENGTH)})
    for name, clips in SHOWS.items():
        write_skeleton(out, name, {clip: staged(*show) for clip, show in clips.items()})
