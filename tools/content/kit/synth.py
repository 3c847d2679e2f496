"""Sound synthesis for effects and music: oscillators, noise, filters, envelopes, a
formant "voice" for the customers, and encoders to WAV and MP3 (through lame).

Samples are plain lists of floats in -1..1 at RATE; noise comes from seeded generators,
so every sound is the same on every run."""

import io
import math
import random
import struct
import subprocess
import wave

RATE = 22050
TAU = 2 * math.pi


def frames(seconds):
    return max(1, int(round(seconds * RATE)))


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# ---- mixing ---------------------------------------------------------------------------

class Mix:
    """A sound being assembled. With wrap, whatever runs past the end comes in again at
    the start, so loops (music, sizzling) join without a seam."""

    def __init__(self, seconds, wrap=False):
        self.data = [0.0] * frames(seconds)
        self.wrap = wrap

    def add(self, at, samples, gain=1.0):
        data, n = self.data, len(self.data)
        start = int(round(at * RATE))
        for i, value in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            data[j] += value * gain


# ---- oscillators ----------------------------------------------------------------------

def _wave(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    return 2 * p - 1                                    # saw


def glide(f0, f1, seconds, shape="sine", curve="exp"):
    """An oscillator whose pitch moves from f0 to f1 over the sound."""
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        phase += f / RATE
        out.append(_wave(shape, phase))
    return out


def tone(freq, seconds, shape="sine", vibrato=0.0, vibrato_rate=5.5):
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 + vibrato * math.sin(TAU * vibrato_rate * i / RATE))
        phase += f / RATE
        out.append(_wave(shape, phase))
    return out


def partials(freq, seconds, parts, attack=0.004):
    """Additive tone: parts are (frequency ratio, amplitude, decay time in s) - bells,
    marimbas and plucks. Partials above the Nyquist limit are dropped."""
    n = frames(seconds)
    out = [0.0] * n
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        w = TAU * f / RATE
        k = math.exp(-1.0 / (decay * RATE))
        a = amp
        for i in range(n):
            out[i] += a * math.sin(w * i)
            a *= k
    return fade_in(out, attack)


BELL = [(1, 1.0, 0.5), (2.0, 0.45, 0.25), (3.0, 0.25, 0.12), (4.16, 0.15, 0.08), (5.43, 0.08, 0.05)]
MARIMBA = [(1, 1.0, 0.32), (4.0, 0.35, 0.06), (10.0, 0.08, 0.02)]
PLUCK = [(1, 1.0, 0.18), (2, 0.5, 0.1), (3, 0.3, 0.06), (4, 0.15, 0.04)]
GLASS = [(1, 1.0, 0.45), (2.76, 0.5, 0.25), (5.4, 0.3, 0.12), (8.9, 0.12, 0.06)]


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


# ---- envelopes ------------------------------------------------------------------------

def fade_in(samples, seconds):
    n = min(len(samples), frames(seconds))
    for i in range(n):
        samples[i] *= i / n
    return samples


def fade_out(samples, seconds):
    n = min(len(samples), frames(seconds))
    total = len(samples)
    for i in range(n):
        samples[total - 1 - i] *= i / n
    return samples


def decay(samples, seconds):
    """Exponential fall to about 1/e after the given time."""
    k = math.exp(-1.0 / (seconds * RATE))
    a = 1.0
    for i in range(len(samples)):
        samples[i] *= a
        a *= k
    return samples


def adsr(samples, attack, release, sustain_level=1.0):
    fade_in(samples, attack)
    fade_out(samples, release)
    if sustain_level != 1.0:
        samples[:] = [s * sustain_level for s in samples]
    return samples


def shaped(samples, envelope):
    """Multiply by envelope(t) with t in 0..1 over the sound."""
    n = len(samples)
    return [s * envelope(i / n) for i, s in enumerate(samples)]


def gain(samples, g):
    return [s * g for s in samples]


# ---- filters --------------------------------------------------------------------------

def lowpass(samples, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q=2.0):
    """Resonant band-pass; centre may be a number or a function of t in 0..1 (a sweep)."""
    n = len(samples)
    out = []
    x1 = x2 = y1 = y2 = 0.0
    b0 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(samples):
        if i % 32 == 0:
            f = centre(i / n) if callable(centre) else centre
            w = TAU * min(f, RATE * 0.45) / RATE
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            b0, b2 = alpha / norm, -alpha / norm
            a1, a2 = -2 * math.cos(w) / norm, (1 - alpha) / norm
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


# ---- voices ---------------------------------------------------------------------------

VOWELS = {                         # formant centres in Hz, lifted for small animals
    "a": (900, 1400, 2900), "e": (600, 2200, 3000), "i": (380, 2700, 3400),
    "o": (600, 1000, 2800), "u": (400, 900, 2600), "m": (300, 1300, 2600),
}


def syllable(vowel_from, vowel_to, f0_from, f0_to, seconds, breath=0.0, seed=0, wobble=0.0):
    """One sung syllable: harmonics of a gliding pitch shaped by moving formants."""
    n = frames(seconds)
    va, vb = VOWELS[vowel_from], VOWELS[vowel_to]
    out, phase = [0.0] * n, 0.0
    gains, count = [], 0
    for i in range(n):
        t = i / n
        f0 = f0_from * (f0_to / f0_from) ** t * (1 + wobble * math.sin(TAU * 7 * i / RATE))
        phase += f0 / RATE
        if i % 64 == 0:
            formants = [a + (b - a) * t for a, b in zip(va, vb)]
            count = max(1, min(24, int(4500 / f0)))
            gains = []
            for k in range(1, count + 1):
                h = k * f0
                g = sum(math.exp(-((h - f) / (90 + 0.12 * f)) ** 2) * w
                        for f, w in zip(formants, (1.0, 0.6, 0.3)))
                gains.append((g + 0.02) / k ** 0.3)
        out[i] = sum(g * math.sin(TAU * phase * k) for k, g in enumerate(gains, 1))
    peak = max(1e-9, max(abs(v) for v in out))
    out = [v / peak for v in out]
    if breath:
        hiss = bandpass(noise(seconds, seed), 2500, 1.0)
        out = [v + breath * h * max(0.0, 1 - i / (n * 0.25)) for i, (v, h) in enumerate(zip(out, hiss))]
    return adsr(out, 0.02, min(0.08, seconds / 3))


def say(parts, gap=0.03):
    """A word from syllables: (vowel_from, vowel_to, f0_from, f0_to, seconds[, breath])."""
    mix = Mix(sum(p[4] + gap for p in parts) + 0.1)
    at = 0.0
    for i, part in enumerate(parts):
        breath = part[5] if len(part) > 5 else 0.0
        mix.add(at, syllable(*part[:5], breath=breath, seed=i))
        at += part[4] + gap
    return mix.data


# ---- output ---------------------------------------------------------------------------

def master(samples, peak=0.85, tail=0.01):
    """Normalise to the peak, soften the very end, and limit gently."""
    top = max(1e-9, max(abs(s) for s in samples))
    out = [math.tanh(1.2 * s / top) / math.tanh(1.2) * peak for s in samples]
    return fade_out(out, tail) if tail else out


def pcm16(samples):
    clipped = (max(-32767, min(32767, int(round(s * 32767)))) for s in samples)
    return struct.pack(f"<{len(samples)}h", *clipped)


def wav(samples):
    out = io.BytesIO()
    with wave.open(out, "wb") as handle:
        handle.setnchannels(1)
        handle.setsampwidth(2)
        handle.setframerate(RATE)
        handle.writeframes(pcm16(samples))
    return out.getvalue()


def mp3(samples, kbps):
    """Mono MP3 through lame, raw PCM in and out through pipes (no temporary files)."""
    command = ["lame", "--quiet", "-r", "-s", str(RATE / 1000), "--bitwidth", "16", "--signed",
               "--little-endian", "-m", "m", "-b", str(kbps), "--noreplaygain", "-", "-"]
    result = subprocess.run(command, input=pcm16(samples), capture_output=True, check=True)
    return result.stdout
