"""The instruments. A sound is a list of mono samples; every instrument's sound peaks at 1, and mix() balances them."""

import math
import random
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RAW_FORMAT = ["-t", "f32", "-r", str(RATE)]
ATTACK_SECONDS = 0.003


def run(*command, feed=None):
    return subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=True).stdout


def render_score(abc, channels):
    """Plays ABC notation on the General MIDI instruments. The samples of two channels alternate."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder) / name for name in ("score.abc", "score.mid", "score.wav"))
        score.write_text(abc)
        report = run("abc2midi", score, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{report}\n{abc}")
        run("fluidsynth", "-ni", "-g", 0.4, "-r", RATE, "-O", "float", "-F", wave, SOUND_FONT, midi)
        return array("f", run("sox", wave, *RAW_FORMAT, "-c", channels, "-"))


def peak(sound):
    return max(map(abs, sound))


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def normalised(sound):
    return scaled(sound, 1 / peak(sound))


def shaped(sound, swell):
    """Rises for the share `swell` of its length, then dies away to nothing."""
    rise = max(ATTACK_SECONDS * RATE, swell * len(sound))
    fall = len(sound) - rise
    return normalised(
        [sample * (i / rise if i < rise else (1 - (i - rise) / fall) ** 3) for i, sample in enumerate(sound)]
    )


def glide(seconds, start, end):
    count = round(seconds * RATE)
    return (start * (end / start) ** (i / count) for i in range(count))


def notes(program, abc):
    """A phrase on one General MIDI instrument. A plain letter lasts a twentieth of a second."""
    return normalised(render_score(f"X:1\nM:none\nL:1/32\nQ:1/4=150\nK:C\n%%MIDI program {program}\n{abc}\n", 1))


def tone(seconds, start, end, harmonics=1, swell=0, wobble=0):
    """A gliding pitch: a thud when pure, a growl with many harmonics. `wobble` is vibrato in hertz."""
    sound, phase = [], 0
    for i, pitch in enumerate(glide(seconds, start, end)):
        phase += math.tau * pitch * (1 + 0.12 * math.sin(math.tau * wobble * i / RATE)) / RATE
        sound.append(sum(math.sin(phase * n) / n for n in range(1, harmonics + 1)))
    return shaped(sound, swell)


def swept(source, seconds, start, end, width):
    """The source through a band-pass filter whose centre glides; a small width whistles."""
    sound, low, band = [], 0, 0
    for centre in glide(seconds, start, end):
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (source() - low - width * band)
        sound.append(band)
    return sound


def air(seconds, start, end, swell=0, width=0.6):
    """Filtered noise: a whoosh when it swells, a slap, hiss or rumble when it does not."""
    noise = random.Random(f"{seconds} {start} {end}")
    return shaped(swept(lambda: noise.uniform(-1, 1), seconds, start, end, width), swell)


def crackle(seconds, pitch, per_second):
    """Scattered ticks: sparks when high, rubble when low."""
    noise = random.Random(f"{seconds} {pitch} {per_second}")

    def tick():
        return noise.uniform(-1, 1) if noise.random() < per_second / RATE else 0

    return shaped(swept(tick, seconds, pitch, pitch * 0.7, 0.25), 0)


def metal(seconds, pitch):
    """A struck bar. Its overtones are out of tune with each other, and the high ones die first."""
    overtones = (pitch * ratio for ratio in (1, 1.51, 2.76, 4.07, 5.4))
    return mix(*((0, 1 / n, tone(seconds / n**0.5, hertz, hertz)) for n, hertz in enumerate(overtones, 1)))


def mix(*layers):
    """Adds up layers of (start in seconds, loudness, sound)."""
    total = [0] * max(round(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for i, sample in enumerate(sound, round(start * RATE)):
            total[i] += sample * gain
    return normalised(total)


def repeated(sound_at, pitches, gap):
    return mix(*((i * gap, 1, sound_at(pitch)) for i, pitch in enumerate(pitches)))
