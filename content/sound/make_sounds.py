#!/usr/bin/env python3
"""Makes the game's MP3 files from the scores in scores/ and the recipes in effects.py."""

import argparse
import csv
import math
import re
import sys
from array import array
from pathlib import Path

sys.dont_write_bytecode = True

import effects
from synth import RATE, RAW_FORMAT, mix, peak, render_score, run, scaled

HERE = Path(__file__).resolve().parent
SOUND_FOLDER = HERE.parent / "AssetBundles/audio/Assets/Orvath/Music"
SOUND_TABLE = HERE.parent / "AssetBundles/config/Assets/Config/AudioSound.csv"
SCORES = {path.stem: path.read_text() for path in sorted((HERE / "scores").glob("*.abc"))}

MUSIC_DB = -25
# Encoding adds a little to the peaks, so they start well below full scale.
HIGHEST_PEAK_DB = -3
CLIPPING_DB = -1
SILENT_DB = -32
SHORTEST_LOOP_SECONDS = 45
LOUDNESS_WINDOW = RATE // 10
SPLICE_FRAMES = RATE // 20
FADE_SHARE = 0.25
# MP3 smears a sharp attack backwards; without room for that, the file would start with a click.
LEAD_IN = [0] * (RATE // 200)


def gain_of(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return math.sqrt(sum(sample * sample for sample in sound) / len(sound))


def levelled(sound, loudness, decibels):
    return scaled(sound, min(gain_of(decibels) / loudness, gain_of(HIGHEST_PEAK_DB) / peak(sound)))


def loop_frames(score):
    """The length of one pass through a score in x/4 time, counted from the bar lines of its first voice."""
    beats = int(re.search(r"^M:(\d+)/4", score, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])
    bars = score[score.index("|:") + 2 : score.index(":|")].count("|") + 1
    return round(bars * beats * 60 / tempo * RATE)


def make_loop(score):
    """Takes the repeat, whose start holds the echo of the ending, and blends its end into what led up to that start."""
    both_passes = render_score(score, 2)
    length, splice = 2 * loop_frames(score), 2 * SPLICE_FRAMES
    loop = both_passes[length : 2 * length]
    for i in range(length - splice, length):
        share = (i - length + splice) / splice
        loop[i] = loop[i] * (1 - share) + both_passes[i] * share
    return levelled(loop, rms(loop), MUSIC_DB)


def make_effect(decibels, seconds, layers):
    sound = mix(*layers)[: round(seconds * RATE)]
    fade = FADE_SHARE * len(sound)
    sound = [sample * min(1, (len(sound) - 1 - i) / fade) for i, sample in enumerate(sound)]
    loudest = max(rms(sound[i : i + LOUDNESS_WINDOW]) for i in range(0, len(sound), LOUDNESS_WINDOW // 4))
    return LEAD_IN + levelled(sound, loudest, decibels)


def write(name, sound, channels):
    samples = array("f", sound).tobytes()
    target = SOUND_FOLDER / f"{name}.mp3"
    wave = run("sox", "-R", *RAW_FORMAT, "-c", channels, "-", "-b", 16, "-t", "wav", "-", feed=samples)
    run("lame", "--quiet", "--ignorelength", "-V", 5, "--resample", RATE / 1000, "-", target, feed=wave)


def make_all():
    SOUND_FOLDER.mkdir(parents=True, exist_ok=True)
    for name, score in SCORES.items():
        write(name, make_loop(score), 2)
    for name, recipe in effects.recipes().items():
        write(name, make_effect(*recipe), 1)


def decode(path):
    """The left channel. lame drops the encoder's padding, as the game's decoder does; sox alone would keep it."""
    wave = run("lame", "--quiet", "--decode", path, "-")
    return array("f", run("sox", "-t", "wav", "-", *RAW_FORMAT, "-", "remix", 1, feed=wave))


def loop_faults(sound, score):
    if len(sound) < SHORTEST_LOOP_SECONDS * RATE:
        yield "is too short for a loop"
    if len(sound) != loop_frames(score):
        yield "is not a whole number of bars"
    before, after = sound[-SPLICE_FRAMES:], sound[:SPLICE_FRAMES]
    largest_step = max(abs(b - a) for side in (before, after) for a, b in zip(side, side[1:]))
    if abs(after[0] - before[-1]) > largest_step:
        yield "clicks where it joins"
    if min(rms(before), rms(after)) < rms(sound) / 20:
        yield "has a gap where it joins"


def faults(path):
    if not path.exists():
        yield "is missing"
        return
    sound = decode(path)
    if peak(sound) > gain_of(CLIPPING_DB):
        yield "clips"
    if rms(sound) < gain_of(SILENT_DB):
        yield "is too quiet"
    if path.stem in SCORES:
        yield from loop_faults(sound, SCORES[path.stem])
    elif max(abs(sound[0]), abs(sound[-1])) > gain_of(SILENT_DB):
        yield "starts or ends with a click"


def check_all():
    with SOUND_TABLE.open(encoding="utf-8") as table:
        files = [row["路径"] for row in csv.DictReader(table)]
    found = [f"{file} {fault}" for file in files for fault in faults(SOUND_FOLDER / file)]
    print("\n".join(found) or f"{len(files)} sounds are in order")
    return 1 if found else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="make nothing, and only measure the files")
    if not parser.parse_args().check:
        make_all()
    return check_all()


if __name__ == "__main__":
    sys.exit(main())
