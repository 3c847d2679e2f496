"""sound/background0.mp3 ... background3.mp3: cheerful loops, 0 for the home scene and
1-3 for the stations. Each track is a chord progression with an oom-pah accompaniment,
a bass, light drums and a melody made from a seeded random walk over the chords, mixed
on a wrapping buffer so the end flows into the start."""

import random

from kit import synth as S
from kit.jobs import Job
from kit.synth import Mix, midi

KBPS = 64

MAJOR = [0, 2, 4, 5, 7, 9, 11]

# key (MIDI root), tempo, chords as scale degrees (one per bar, 0 = I), melody voice,
# seed. Four-bar sections repeat (A B A) so the tune is easy to remember.
TRACKS = [
    dict(key=60, bpm=112, bars=[0, 4, 5, 3, 0, 4, 3, 4, 0, 4, 5, 3], voice=S.BELL, seed=10),
    dict(key=65, bpm=124, bars=[0, 3, 4, 0, 5, 3, 1, 4, 0, 3, 4, 0], voice=S.MARIMBA, seed=21),
    dict(key=62, bpm=118, bars=[0, 5, 3, 4, 0, 5, 1, 4, 0, 5, 3, 4], voice=S.PLUCK, seed=32),
    dict(key=67, bpm=130, bars=[0, 0, 3, 4, 5, 3, 1, 4, 0, 0, 3, 4], voice=S.MARIMBA, seed=43),
]

RHYTHMS = [               # eighth notes per bar: 1 = new note, 0 = held / rest
    [1, 0, 1, 1, 1, 0, 1, 0],
    [1, 1, 1, 0, 1, 0, 0, 0],
    [1, 0, 1, 0, 1, 1, 1, 1],
    [1, 0, 0, 1, 1, 0, 1, 0],
]


def scale_note(key, degree):
    octave, step = divmod(degree, 7)
    return key + 12 * octave + MAJOR[step]


def chord(key, degree):
    return [scale_note(key, degree + i) for i in (0, 2, 4)]


def melody_bar(rng, key, degree, last, rhythm):
    """(eighth, midi note, length in eighths) of one bar: chord tones on the beats,
    steps of the scale between them, staying near the previous note."""
    notes, tones = [], [degree + 7, degree + 9, degree + 11, degree + 14]
    hits = [i for i, on in enumerate(rhythm) if on]
    for n, eighth in enumerate(hits):
        if eighth % 2 == 0:
            target = min(tones, key=lambda d: abs(d - last) + rng.random() * 2.5)
        else:
            target = last + rng.choice([-1, 1, 1, 2, -2])
        target = max(7, min(18, target))
        length = (hits[n + 1] if n + 1 < len(hits) else 8) - eighth
        notes.append((eighth, scale_note(key, target), length))
        last = target
    return notes, last


def compose(track):
    rng = random.Random(track["seed"])
    rhythms = [rng.choice(RHYTHMS) for _ in range(4)]
    phrases, last, out = {}, 9, []
    for bar, degree in enumerate(track["bars"]):
        section = bar // 4
        # Sections 0 and 2 are the same tune; a bar repeats its phrase's melody.
        key_of = (bar % 4, degree, 0 if section == 2 else section)
        if key_of not in phrases:
            phrases[key_of], last = melody_bar(rng, track["key"], degree, last, rhythms[bar % 4])
        out.append(phrases[key_of])
    return out


def render(index):
    track = TRACKS[index]
    beat = 60.0 / track["bpm"]
    bar_len = 4 * beat
    bars = track["bars"]
    mix = Mix(len(bars) * bar_len, wrap=True)
    key = track["key"]
    for bar, (degree, melody) in enumerate(zip(bars, compose(track))):
        t0 = bar * bar_len
        root = scale_note(key, degree) - 24
        for b, note in enumerate((root, root + 7, root, root + 7)):
            mix.add(t0 + b * beat, S.partials(midi(note), beat * 0.9, [(1, 1, 0.25), (2, 0.3, 0.1)]), 0.55)
        for b in (1, 3):
            for note in chord(key, degree):
                mix.add(t0 + b * beat, S.partials(midi(note), beat * 0.6, S.PLUCK), 0.16)
        for eighth, note, length in melody:
            mix.add(t0 + eighth * beat / 2, S.partials(midi(note), max(0.3, length * beat / 2 + 0.25), track["voice"]),
                    0.42)
        drums(mix, t0, beat, bar)
    return S.mp3(S.master(mix.data, 0.8, tail=0), KBPS)


def drums(mix, t0, beat, bar):
    kick = S.decay(S.glide(140, 48, 0.18), 0.06)
    hat = S.decay(S.highpass(S.noise(0.04, 900 + bar), 6000), 0.01)
    clap = S.decay(S.bandpass(S.noise(0.08, 950 + bar), 1400, 1.2), 0.025)
    for b in range(4):
        if b % 2 == 0:
            mix.add(t0 + b * beat, kick, 0.5)
        else:
            mix.add(t0 + b * beat, clap, 0.22)
        mix.add(t0 + b * beat + beat / 2, hat, 0.12)


def jobs():
    return [Job(f"sound/background{i}.mp3", render, (i,)) for i in range(len(TRACKS))]
