"""sound/: the 42 effects the game registers at start-up. Each effect is a small recipe
on kit.synth; the table at the bottom maps file names to recipes. Effects that the game
plays in a loop (frying, grilling, machines) are built on a wrapping mix so they loop
without a click."""

import random

from kit import synth as S
from kit.jobs import Job
from kit.synth import Mix, midi

KBPS = 48


# ---- chimes and clicks ----------------------------------------------------------------

def chime(notes, step, length=0.5, parts=S.BELL, level=1.0):
    mix = Mix(step * len(notes) + length)
    for i, note in enumerate(notes):
        mix.add(i * step, S.partials(midi(note), length, parts), level)
    return mix.data


def click(seconds=0.012, centre=3000, seed=1):
    return S.decay(S.bandpass(S.noise(seconds, seed), centre, 1.5), seconds / 3)


def button():
    return chime([84, 91], 0.05, 0.35)


def button2():
    mix = Mix(0.3)
    mix.add(0, S.decay(S.tone(midi(79), 0.12, "triangle"), 0.05))
    mix.add(0.07, S.decay(S.tone(midi(86), 0.2, "triangle"), 0.07))
    return S.lowpass(mix.data, 5000)


def button3():
    mix = Mix(0.15)
    mix.add(0, S.decay(S.glide(950, 520, 0.1), 0.025))
    mix.add(0, click(0.01, 2500, 3), 0.5)
    return mix.data


def button4():
    return chime([88, 83], 0.07, 0.35, S.MARIMBA)


def button5():
    return chime([84, 88, 91, 96], 0.055, 0.4, S.BELL, 0.8)


def close():
    mix = Mix(0.35)
    mix.add(0, S.decay(S.glide(900, 280, 0.3, "triangle"), 0.12))
    swoosh = S.bandpass(S.noise(0.3, 5), lambda t: 3000 - 2400 * t, 2.0)
    mix.add(0, S.shaped(swoosh, lambda t: t * (1 - t) * 4), 0.6)
    return mix.data


def camera():
    mix = Mix(0.3)
    mix.add(0.0, click(0.02, 2200, 11))
    mix.add(0.0, S.decay(S.glide(1400, 700, 0.05), 0.01), 0.4)
    whirr = S.bandpass(S.noise(0.07, 12), 1200, 3.0)
    mix.add(0.03, S.shaped(whirr, lambda t: 0.5 * (1 - t)), 0.6)
    mix.add(0.11, click(0.025, 1600, 13), 0.9)
    return mix.data


def gold_coin():
    mix = Mix(0.55)
    mix.add(0, S.lowpass(S.gain(S.tone(midi(83), 0.08, "square"), 0.5), 6000))
    mix.add(0.075, S.lowpass(S.decay(S.tone(midi(88), 0.45, "square"), 0.18), 6000), 0.5)
    mix.add(0.075, S.partials(midi(100), 0.4, S.BELL), 0.25)
    return mix.data


def switch():
    mix = Mix(0.12)
    mix.add(0, click(0.01, 3500, 21))
    mix.add(0, S.decay(S.tone(2100, 0.03), 0.006), 0.3)
    mix.add(0.045, click(0.012, 2200, 22), 0.8)
    return mix.data


def take():
    return S.decay(S.glide(380, 1050, 0.14, "sine"), 0.08)


def put_into():
    mix = Mix(0.2)
    mix.add(0, S.decay(S.glide(620, 150, 0.16), 0.06))
    mix.add(0, S.decay(S.lowpass(S.noise(0.04, 31), 1500), 0.01), 0.3)
    return mix.data


def beizi():
    return chime([86], 0.0, 0.5, S.GLASS)


def ice():
    mix = Mix(0.7)
    for i, (note, at) in enumerate(((100, 0.0), (103, 0.07), (98, 0.16), (105, 0.22))):
        mix.add(at, S.partials(midi(note), 0.4, S.GLASS), 0.7 - i * 0.1)
        mix.add(at, click(0.006, 6000, 40 + i), 0.3)
    return mix.data


def garbage():
    mix = Mix(0.7)
    mix.add(0, S.decay(S.glide(130, 55, 0.25), 0.09))
    for i, at in enumerate((0.04, 0.09, 0.13, 0.2, 0.26)):
        mix.add(at, click(0.03, 1800 + 300 * i, 50 + i), 0.5)
    mix.add(0.3, S.partials(410, 0.4, [(1, 1, 0.12), (2.4, 0.6, 0.08), (3.9, 0.4, 0.05)]), 0.4)
    return mix.data


def steam_whistle():
    length = 1.5
    mix = Mix(length)
    for note in (74, 78, 81):
        body = S.glide(midi(note - 1.2), midi(note), 0.12, "saw") + S.tone(midi(note), length - 0.12, "saw",
                                                                            vibrato=0.004)
        mix.add(0, S.adsr(S.lowpass(body, 2200), 0.08, 0.35), 0.4)
    breath = S.bandpass(S.noise(length, 61), 2600, 1.2)
    mix.add(0, S.adsr(breath, 0.05, 0.4), 0.25)
    return mix.data


def train():
    mix = Mix(1.7)
    for i, at in enumerate((0.0, 0.3, 0.55, 0.78, 0.98, 1.16, 1.32)):
        chuff = S.bandpass(S.noise(0.18, 70 + i), 700 if i % 2 else 900, 1.2)
        mix.add(at, S.decay(chuff, 0.05), 0.9)
    rumble = S.lowpass(S.noise(1.7, 80), 120)
    mix.add(0, S.adsr(rumble, 0.1, 0.3), 2.5)
    return mix.data


# ---- kitchen --------------------------------------------------------------------------

def sizzle(seconds, seed, crackles, brightness=4500, bubbles=0, swell=False):
    """Hot fat: a hiss bed with random crackles and optional bubble pops, looping."""
    rng = random.Random(seed)
    mix = Mix(seconds, wrap=True)
    hiss = S.highpass(S.lowpass(S.noise(seconds, seed), brightness), 1500)
    if swell:
        hiss = S.shaped(hiss, lambda t: 0.6 + 0.4 * abs(1 - 2 * t))
    mix.add(0, hiss, 0.35)
    for i in range(crackles):
        mix.add(rng.uniform(0, seconds), click(0.006, rng.uniform(2500, 6000), seed * 100 + i), rng.uniform(0.3, 0.9))
    for i in range(bubbles):
        f = rng.uniform(250, 450)
        mix.add(rng.uniform(0, seconds), S.decay(S.glide(f, f * 2.2, 0.04), 0.015), rng.uniform(0.2, 0.45))
    return mix.data


def fried():
    return sizzle(2.0, 101, 60, 5000, bubbles=26)


def roast():
    return sizzle(2.0, 102, 90, 6000)


def kao1():
    return sizzle(1.6, 103, 50, 5500)


def kao2():
    return sizzle(1.6, 104, 30, 4200, bubbles=12)


def kao3():
    return sizzle(1.8, 105, 70, 6500, swell=True)


def sausage():
    mix = Mix(0.8)
    mix.add(0, sizzle(0.8, 106, 25, 5000), 0.7)
    squish = S.bandpass(S.noise(0.3, 107), lambda t: 900 - 500 * t, 4.0)
    mix.add(0, S.shaped(squish, lambda t: (1 - t) ** 2), 1.2)
    return S.fade_out(mix.data, 0.2)


def pop(seed, pitch):
    mix = Mix(0.12)
    mix.add(0, S.decay(S.bandpass(S.noise(0.03, seed), pitch * 3, 2.0), 0.008), 1.0)
    mix.add(0, S.decay(S.glide(pitch, pitch * 0.4, 0.06), 0.02), 0.7)
    return mix.data


def popcorn():
    return pop(201, 420)


def popcorn2():
    mix = Mix(0.5)
    for i, (at, pitch) in enumerate(((0.0, 380), (0.14, 520), (0.3, 450))):
        mix.add(at, pop(210 + i, pitch))
    return mix.data


def popcorn3():
    rng = random.Random(220)
    mix = Mix(1.3)
    at = 0.0
    for i in range(10):
        mix.add(at, pop(221 + i, rng.uniform(350, 600)), rng.uniform(0.6, 1.0))
        at += rng.uniform(0.06, 0.16)
    return mix.data


def pour():
    length = 1.2
    rng = random.Random(301)
    mix = Mix(length)
    stream = S.bandpass(S.noise(length, 302), lambda t: 700 + 300 * t, 1.5)
    mix.add(0, S.adsr(stream, 0.08, 0.25), 0.6)
    for i in range(16):
        f = rng.uniform(300, 700)
        mix.add(rng.uniform(0, length - 0.1), S.decay(S.glide(f, f * 1.8, 0.05), 0.02), 0.35)
    return mix.data


def squeeze():
    mix = Mix(0.6)
    squirt = S.bandpass(S.noise(0.5, 401), lambda t: 400 + 1600 * t * (1 - t) * 4 * 0.5, 5.0)
    mix.add(0, S.shaped(squirt, lambda t: min(1.0, t * 8) * (1 - t)), 1.4)
    mix.add(0.32, S.decay(S.glide(300, 140, 0.15), 0.05), 0.6)
    return mix.data


def seasoning():
    mix = Mix(0.7)
    for i, at in enumerate((0.0, 0.15, 0.3, 0.45)):
        shake = S.highpass(S.noise(0.1, 410 + i), 4000)
        mix.add(at, S.shaped(shake, lambda t: min(1.0, t * 10) * (1 - t) ** 2), 0.8)
    return mix.data


def motor(seconds, base, seed, spin_up=0.3, wobble=6.0):
    body = S.glide(base * 0.5, base, spin_up, "saw") + S.tone(base, seconds - spin_up, "saw", 0.01, wobble)
    buzz = S.lowpass(body, 1500)
    grind = S.bandpass(S.noise(seconds, seed), 1800, 1.0)
    return S.adsr([b * 0.6 + g * 0.3 for b, g in zip(buzz, grind)], 0.05, 0.25)


def juicer():
    return motor(2.0, 170, 501)


def cotton_candy():
    mix = Mix(1.8)
    mix.add(0, motor(1.8, 110, 601, 0.5, 3.0), 0.7)
    swirl = S.bandpass(S.noise(1.8, 602), lambda t: 800 + 1400 * t, 3.0)
    mix.add(0, S.adsr(swirl, 0.3, 0.4), 0.8)
    return mix.data


# ---- customers' voices -----------------------------------------------------------------

def i_like_it():
    return S.say([("a", "i", 420, 470, 0.17), ("e", "i", 470, 540, 0.15), ("i", "i", 620, 720, 0.2, 0.4)])


def i_like_this():
    return S.say([("a", "i", 440, 480, 0.16), ("e", "i", 500, 560, 0.14), ("i", "i", 600, 540, 0.24, 0.5)])


def thank_you():
    return S.say([("e", "a", 520, 600, 0.2, 0.3), ("i", "u", 640, 460, 0.26)])


def haha():
    return S.say([("a", "a", 620, 600, 0.12, 0.8), ("a", "a", 580, 560, 0.12, 0.8), ("a", "a", 540, 500, 0.16, 0.8)],
                 gap=0.06)


def heihei():
    return S.say([("e", "i", 520, 620, 0.16, 0.7), ("e", "i", 580, 700, 0.2, 0.7)], gap=0.08)


def spit():
    mix = Mix(0.5)
    mix.add(0, S.decay(S.bandpass(S.noise(0.05, 701), 1800, 1.0), 0.015), 1.0)
    mix.add(0.03, S.syllable("u", "u", 340, 260, 0.18), 0.6)
    splash = S.highpass(S.noise(0.25, 702), 2500)
    mix.add(0.2, S.shaped(splash, lambda t: (1 - t) ** 3), 0.6)
    return mix.data


def nausea():
    return S.say([("e", "e", 240, 210, 0.22, 0.3), ("e", "u", 210, 150, 0.45)], gap=0.02)


def abandon():
    mix = Mix(0.6)
    mix.add(0, S.bandpass(S.noise(0.08, 801), 2000, 1.0), 0.3)
    mix.add(0.04, S.syllable("u", "m", 300, 190, 0.45), 1.0)
    return mix.data


def emm():
    return S.syllable("e", "m", 260, 220, 0.6, wobble=0.02)


# ---- the parental gate's bird ----------------------------------------------------------

def forParentBird():
    """Two quick chirps, each a whistle gliding up with a little warble."""
    mix = Mix(0.45)
    for at, low, high in ((0, 2200, 3400), (0.18, 2500, 3900)):
        mix.add(at, S.decay(S.glide(low, high, 0.12, "sine"), 0.05), 0.8)
    return mix.data


# ---- journey end ------------------------------------------------------------------------

def fanfare(notes, step, chord, chord_at, length):
    mix = Mix(length)
    for i, note in enumerate(notes):
        mix.add(i * step, S.partials(midi(note), 0.5, S.MARIMBA), 0.8)
    for note in chord:
        mix.add(chord_at, S.partials(midi(note), length - chord_at, S.BELL), 0.5)
        mix.add(chord_at, S.adsr(S.lowpass(S.tone(midi(note), length - chord_at, "square", 0.006), 2500), 0.02, 0.6),
                0.12)
    return mix.data


def jonrneyend1():
    return fanfare([72, 76, 79, 84, 79, 84], 0.11, [72, 76, 79, 84], 0.66, 1.9)


def jonrneyend2():
    return fanfare([79, 77, 76, 74], 0.12, [67, 71, 74, 79], 0.5, 1.5)


EFFECTS = [button, button2, button3, button4, button5, camera, close, abandon, cotton_candy, emm, fried,
           garbage, gold_coin, i_like_it, i_like_this, ice, juicer, popcorn, popcorn2, popcorn3, pour,
           put_into, roast, sausage, seasoning, squeeze, steam_whistle, switch, thank_you, train, take, haha,
           heihei, spit, nausea, beizi, kao1, kao2, kao3, jonrneyend1, jonrneyend2, forParentBird]
LOOPED = {"fried", "roast", "kao1", "kao2", "kao3"}       # played looping; no fade at the seam
WAV = {"camera"}


def render(name):
    recipe = globals()[name]
    samples = S.master(recipe(), tail=0 if name in LOOPED else 0.01)
    return S.wav(samples) if name in WAV else S.mp3(samples, KBPS)


def jobs():
    return [Job(f"sound/{fn.__name__}.{'wav' if fn.__name__ in WAV else 'mp3'}", render, (fn.__name__,))
            for fn in EFFECTS]
