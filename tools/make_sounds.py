#!/usr/bin/env python3
"""Generates the game's sound effects and music loops (WAV) into content/sounds/.

Run from anywhere:
    python3 tools/make_sounds.py [OUT_DIR]          generate everything, then report levels
    python3 tools/make_sounds.py --check [OUT_DIR]  only report each file's levels
    python3 tools/make_sounds.py --only NAME ...    generate only the named files

Everything is synthesised with the Python standard library and seeded random
numbers, so a run reproduces the same files.

Effects: 16-bit PCM mono, 44100 Hz, peak-normalised to -3 dBFS, with short fades
at both ends so nothing clicks.

Music: 16-bit PCM mono, 22050 Hz (the loops are soft pads, bass and mellow lead
voices with nothing above the 11 kHz that rate carries; it halves their size).
Each loop is composed from a seeded description: a chord progression played by
a soft pad, a simple bass line, a sparse melody from a random walk on a
pentatonic scale and, for the livelier moods, light percussion. Notes that ring
past the end of the loop, and the reverb, wrap round to its start, so the last
sample runs straight into the first and the loop is seamless; the loop is then
turned to start at a quiet zero crossing and gets 2 ms edge fades, so starting
or stopping it does not click either. Peaks are normalised to -3 dBFS too.

The report lists duration, sample rate, peak and RMS level, and for loops a
seam column "jump/level": the jump from the last to the first sample divided by
the typical step between neighbouring samples (seamless: about 1 or less), and
the level of the first 50 ms against the last 50 ms in dB (seamless: near 0).
"""

import math
import multiprocessing
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(os.path.dirname(HERE), "content", "sounds")
SFX_RATE = 44100
MUSIC_RATE = 22050
PEAK_DB = -3.0
TWO_PI = 2.0 * math.pi


# ----------------------------------------------------------------------------
# Basic building blocks (lists of floats)


def mtof(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def zeros(n):
    return [0.0] * n


def mix_into(dst, src, start, gain=1.0, wrap=False):
    """Adds src into dst from index start; with wrap, overflow continues at the start."""
    n = len(dst)
    if wrap:
        start %= n
        for i, v in enumerate(src):
            j = start + i
            if j >= n:
                j %= n
            dst[j] += v * gain
    else:
        end = min(n, start + len(src))
        for j in range(max(0, start), end):
            dst[j] += src[j - start] * gain


def env_adsr(n, sr, attack, decay, sustain, release, hold=None):
    """Attack-decay-sustain envelope held for `hold` seconds (default: up to the
    release), then a cosine-shaped release. Length n samples."""
    a = max(1, int(attack * sr))
    d = max(1, int(decay * sr))
    r = max(1, int(release * sr))
    h = n - r if hold is None else min(n - r, int(hold * sr))
    h = max(h, 1)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            v = 0.5 - 0.5 * math.cos(math.pi * i / a)
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i >= h:
            k = (i - h) / r
            v *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, k))
        out[i] = v
    return out


def damped_partials(freq, n, sr, partials, attack=0.002, phase=0.0, max_freq=None):
    """Sum of exponentially decaying sinusoids by recurrence (cheap).
    partials: (ratio, amplitude, decay seconds to -60 dB); partials above
    max_freq (default: just under the Nyquist limit) are left out."""
    out = [0.0] * n
    nyq = min(0.45 * sr, max_freq or sr)
    for ratio, amp, t60 in partials:
        f = freq * ratio
        if f >= nyq or amp == 0:
            continue
        w = TWO_PI * f / sr
        r = 10.0 ** (-3.0 / (t60 * sr)) if t60 > 0 else 1.0
        c = 2.0 * r * math.cos(w)
        r2 = r * r
        y1 = amp * math.sin(phase - w) / r
        y2 = amp * math.sin(phase - 2 * w) / r2
        for i in range(n):
            y = c * y1 - r2 * y2
            out[i] += y
            y2 = y1
            y1 = y
    a = max(1, int(attack * sr))
    for i in range(min(a, n)):
        out[i] *= i / a
    return tail_fade(out, sr)


def tail_fade(x, sr, seconds=0.02):
    """Fades the last few milliseconds of a note so cutting it off never clicks."""
    n = len(x)
    m = min(n // 3, int(seconds * sr))
    for i in range(m):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / m)
    return x


_TABLES = {}


def wavetable(harmonics, size=2048):
    key = tuple(harmonics)
    if key not in _TABLES:
        tab = [0.0] * size
        for k, amp in enumerate(harmonics, start=1):
            if amp:
                for i in range(size):
                    tab[i] += amp * math.sin(TWO_PI * k * i / size)
        peak = max(abs(v) for v in tab) or 1.0
        _TABLES[key] = [v / peak for v in tab]
    return _TABLES[key]


def limited(harmonics, freq, sr):
    """Drops harmonics that would pass the Nyquist limit at this pitch."""
    top = int(0.45 * sr / freq)
    return tuple(h if k < top else 0.0 for k, h in enumerate(harmonics))


def table_osc(freq, n, sr, harmonics, env=None, vib_rate=0.0, vib_depth=0.0, phase=0.0,
              vib_delay=0.0):
    tab = wavetable(limited(harmonics, freq, sr))
    size = len(tab)
    mask = size - 1
    inc = freq * size / sr
    ph = phase * size
    out = [0.0] * n
    if vib_depth:
        vd = int(vib_delay * sr)
        wv = TWO_PI * vib_rate / sr
        for i in range(n):
            depth = vib_depth * min(1.0, max(0.0, (i - vd) / (0.3 * sr))) if vd else vib_depth
            out[i] = tab[int(ph) & mask]
            ph += inc * (1.0 + depth * math.sin(wv * i))
    else:
        for i in range(n):
            out[i] = tab[int(ph) & mask]
            ph += inc
    if env is not None:
        for i in range(n):
            out[i] *= env[i]
    return out


def one_pole_lp(x, cutoff, sr, state=0.0):
    a = 1.0 - math.exp(-TWO_PI * cutoff / sr)
    y = state
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


class Biquad:
    """RBJ cookbook biquad."""

    def __init__(self, kind, freq, q, sr):
        self.kind, self.q, self.sr = kind, q, sr
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set(freq)

    def set(self, freq):
        w = TWO_PI * min(freq, 0.45 * self.sr) / self.sr
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2.0 * self.q)
        if self.kind == "lp":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif self.kind == "hp":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        else:  # band-pass, 0 dB peak
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = a1 / a0, a2 / a0

    def tick(self, x):
        y = (self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2
             - self.a1 * self.y1 - self.a2 * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y

    def run(self, xs):
        return [self.tick(v) for v in xs]


def noise(n, rnd):
    return [rnd.uniform(-1.0, 1.0) for _ in range(n)]


def reverb(x, sr, wet=0.25, size=1.0, damp=0.35, cyclic=False, tail=0.0):
    """A small Schroeder reverb (four damped combs, two all-passes). With cyclic,
    the buffer is treated as a loop: it runs twice and keeps the second pass, so
    the tail of the end rings on at the start. Otherwise `tail` seconds are added."""
    if not cyclic and tail:
        x = x + [0.0] * int(tail * sr)
    n = len(x)
    combs = [int(d * size * sr) for d in (0.0297, 0.0371, 0.0411, 0.0437)]
    fbs = [0.80, 0.79, 0.78, 0.77]
    passes = 2 if cyclic else 1
    acc = [0.0] * n
    for d, fb in zip(combs, fbs):
        buf = [0.0] * d
        idx = 0
        lp = 0.0
        for p in range(passes):
            keep = p == passes - 1
            for i in range(n):
                y = buf[idx]
                lp = y + damp * (lp - y)
                buf[idx] = x[i] + fb * lp
                idx += 1
                if idx == d:
                    idx = 0
                if keep:
                    acc[i] += y
    for d, g in ((int(0.005 * sr), 0.7), (int(0.0017 * sr), 0.7)):
        buf = [0.0] * d
        idx = 0
        out = [0.0] * n
        for p in range(passes):
            for i in range(n):
                b = buf[idx]
                v = acc[i]
                y = -g * v + b
                buf[idx] = v + g * y
                idx += 1
                if idx == d:
                    idx = 0
                out[i] = y
        acc = out
    return [a + wet * 0.25 * b for a, b in zip(x, acc)]


def normalise(x, peak_db=PEAK_DB):
    peak = max(abs(v) for v in x) or 1.0
    g = 10.0 ** (peak_db / 20.0) / peak
    return [v * g for v in x]


def fade_edges(x, sr, fade_in=0.003, fade_out=0.01):
    n = len(x)
    a = min(n // 2, max(1, int(fade_in * sr)))
    b = min(n // 2, max(1, int(fade_out * sr)))
    for i in range(a):
        x[i] *= math.sin(0.5 * math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= math.sin(0.5 * math.pi * i / b)
    return x


def write_wav(path, x, sr):
    data = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        data += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(data))


def finish_sfx(x, sr=SFX_RATE, fade_in=0.002, fade_out=0.012):
    return normalise(fade_edges(x, sr, fade_in, fade_out))


def trim(x, seconds, sr=SFX_RATE):
    n = int(seconds * sr)
    return (x + [0.0] * n)[:n]


# ----------------------------------------------------------------------------
# Sound effects (44100 Hz)

BELL = [(1.0, 1.0, 1.2), (2.0, 0.35, 0.7), (2.76, 0.3, 0.45), (5.4, 0.16, 0.22),
        (8.93, 0.08, 0.12)]
CHIME = [(1.0, 1.0, 0.9), (2.0, 0.25, 0.5), (3.0, 0.12, 0.3), (4.16, 0.1, 0.2)]


def sfx_touch():
    sr = SFX_RATE
    n = int(0.12 * sr)
    rnd = random.Random(1)
    out = zeros(n)
    ph = 0.0
    for i in range(n):
        t = i / sr
        f = 380.0 + 180.0 * math.exp(-t / 0.012)
        ph += TWO_PI * f / sr
        out[i] = math.sin(ph) * math.exp(-t / 0.028) * 0.9
    click = one_pole_lp(noise(int(0.006 * sr), rnd), 2500, sr)
    mix_into(out, [v * (1 - i / len(click)) for i, v in enumerate(click)], 0, 0.5)
    mix_into(out, damped_partials(1150, n, sr, [(1.0, 0.18, 0.04)]), 0)
    return finish_sfx(out)


def sfx_ui_click():
    sr = SFX_RATE
    n = int(0.08 * sr)
    rnd = random.Random(2)
    out = damped_partials(1750, n, sr, [(1.0, 0.7, 0.05), (2.05, 0.35, 0.025),
                                        (3.9, 0.15, 0.012)], attack=0.0005)
    hp = Biquad("hp", 2500, 0.7, sr)
    burst = hp.run(noise(int(0.004 * sr), rnd))
    mix_into(out, [v * math.exp(-i / (0.0008 * sr)) for i, v in enumerate(burst)], 0, 0.8)
    return finish_sfx(out, fade_in=0.0005, fade_out=0.01)


def sfx_panel_open():
    sr = SFX_RATE
    n = int(0.25 * sr)
    rnd = random.Random(3)
    bp = Biquad("bp", 400, 1.4, sr)
    out = zeros(n)
    src = noise(n, rnd)
    for i in range(n):
        t = i / n
        if i % 32 == 0:
            bp.set(400 + 1900 * t ** 1.3)
        out[i] = bp.tick(src[i]) * math.sin(math.pi * min(1.0, t / 0.75)) ** 2 * 0.9
    pop_n = int(0.12 * sr)
    pop = zeros(pop_n)
    ph = 0.0
    for i in range(pop_n):
        t = i / sr
        f = 260 + 320 * (1 - math.exp(-t / 0.02))
        ph += TWO_PI * f / sr
        pop[i] = math.sin(ph) * math.exp(-t / 0.035) * min(1.0, t / 0.003)
    mix_into(out, tail_fade(pop, sr), int(0.1 * sr), 0.7)
    return finish_sfx(out, fade_out=0.03)


def sfx_story_click():
    sr = SFX_RATE
    n = int(0.1 * sr)
    rnd = random.Random(4)
    out = damped_partials(880, n, sr, [(1.0, 0.8, 0.09), (2.4, 0.4, 0.04), (3.9, 0.2, 0.02)],
                          attack=0.0008)
    burst = one_pole_lp(noise(int(0.006 * sr), rnd), 4000, sr)
    mix_into(out, [v * math.exp(-i / (0.001 * sr)) for i, v in enumerate(burst)], 0, 0.4)
    return finish_sfx(out)


def brass(freq, dur, sr, vib=True):
    n = int(dur * sr)
    env = env_adsr(n, sr, 0.025, 0.12, 0.75, min(0.25, dur * 0.4))
    tone = table_osc(freq, n, sr, [1, 0.7, 0.5, 0.35, 0.25, 0.16, 0.1, 0.06, 0.04],
                     env=env, vib_rate=5.5 if vib else 0, vib_depth=0.004 if vib else 0,
                     vib_delay=0.25)
    return one_pole_lp(tone, 3200, sr)


def sfx_clear_jingle():
    sr = SFX_RATE
    total = 2.7
    n = int(total * sr)
    out = zeros(n)
    # Pick-up run, then a held tonic chord with a bell on top.
    run = [(67, 0.0), (72, 0.13), (76, 0.26), (79, 0.39)]
    for m, t in run:
        mix_into(out, brass(mtof(m), 0.2, sr, vib=False), int(t * sr), 0.55)
        mix_into(out, damped_partials(mtof(m + 12), int(0.6 * sr), sr, BELL), int(t * sr), 0.18)
    t0 = 0.55
    for m, gain in ((60, 0.35), (64, 0.32), (67, 0.32), (72, 0.5), (84, 0.0)):
        if gain:
            mix_into(out, brass(mtof(m), 1.75, sr), int(t0 * sr), gain)
    mix_into(out, damped_partials(mtof(36), int(1.9 * sr), sr, [(1, 1, 1.6), (2, 0.4, 0.8),
                                                                   (3, 0.15, 0.4)]),
             int(t0 * sr), 0.45)
    for k, m in enumerate((84, 88, 91, 96)):
        mix_into(out, damped_partials(mtof(m), int(1.2 * sr), sr, BELL), int((t0 + 0.05 + 0.09 * k) * sr),
                 0.16)
    # Little skip figure before the end.
    for m, t in ((79, 1.55), (84, 1.68)):
        mix_into(out, damped_partials(mtof(m), int(0.9 * sr), sr, CHIME), int(t * sr), 0.25)
    out = reverb(out, sr, wet=0.5, size=1.0)
    return finish_sfx(trim(out, total), fade_out=0.25)


def sfx_unlock():
    sr = SFX_RATE
    n = int(0.6 * sr)
    rnd = random.Random(6)
    out = zeros(n)
    for t, f, gain in ((0.0, 2600, 0.7), (0.07, 1400, 0.9)):
        bp = Biquad("bp", f, 6.0, sr)
        b = bp.run([v * math.exp(-i / (0.004 * sr)) for i, v in enumerate(noise(int(0.03 * sr), rnd))])
        mix_into(out, b, int(t * sr), gain * 9)
        mix_into(out, damped_partials(f * 0.5, int(0.05 * sr), sr, [(1, 0.3, 0.03), (2.7, 0.2, 0.02)]),
                 int(t * sr), gain)
    for t, m in ((0.16, 81), (0.27, 88)):
        mix_into(out, damped_partials(mtof(m), int(0.45 * sr), sr, CHIME), int(t * sr), 0.5)
    out = reverb(out, sr, wet=0.3, size=0.6)
    return finish_sfx(trim(out, 0.6), fade_out=0.08)


def sfx_item_get():
    sr = SFX_RATE
    n = int(0.5 * sr)
    rnd = random.Random(7)
    out = zeros(n)
    for k, m in enumerate((84, 86, 88, 91, 93, 96)):
        mix_into(out, damped_partials(mtof(m), int(0.32 * sr), sr, BELL), int(0.035 * k * sr),
                 0.35 + 0.05 * k)
    hp = Biquad("hp", 6000, 0.7, sr)
    sh = hp.run(noise(n, rnd))
    for i in range(n):
        t = i / n
        out[i] += sh[i] * 0.06 * math.sin(math.pi * t) * (0.6 + 0.4 * math.sin(90 * t))
    out = reverb(out, sr, wet=0.35, size=0.7)
    return finish_sfx(trim(out, 0.5), fade_out=0.08)


def sfx_door_open():
    """A creak: a stick-slip pulse train whose rate sweeps up and down, through two
    wooden resonances, over a soft filtered-noise draught."""
    sr = SFX_RATE
    dur = 1.05
    n = int(dur * sr)
    rnd = random.Random(8)
    pulses = zeros(n)
    t = 0.05
    while t < dur - 0.12:
        u = (t - 0.05) / (dur - 0.17)
        rate = 55 + 130 * math.sin(math.pi * u) ** 1.5 + 25 * math.sin(17 * u)
        amp = math.sin(math.pi * min(1.0, u * 1.2)) ** 0.7 * (0.7 + 0.3 * rnd.random())
        i = int(t * sr)
        for k in range(40):
            if i + k < n:
                pulses[i + k] += amp * math.exp(-k / 6.0) * (1 if k % 2 == 0 else -0.6)
        t += (1.0 / rate) * (0.94 + 0.12 * rnd.random())
    r1 = Biquad("bp", 620, 7.0, sr).run(pulses)
    r2 = Biquad("bp", 1450, 6.0, sr).run(pulses)
    r3 = Biquad("bp", 2900, 5.0, sr).run(pulses)
    out = [8.0 * (a + b * 0.7 + c * 0.3) for a, b, c in zip(r1, r2, r3)]
    lp = Biquad("lp", 900, 0.7, sr)
    air = lp.run(noise(n, rnd))
    for i in range(n):
        u = i / n
        out[i] += air[i] * 0.06 * math.sin(math.pi * u) ** 2
    # A soft low knock of the latch at the start.
    mix_into(out, damped_partials(140, int(0.12 * sr), sr, [(1, 1, 0.08), (2.3, 0.4, 0.05)]), 0, 0.5)
    out = reverb(out, sr, wet=0.3, size=0.8)
    return finish_sfx(trim(out, dur), fade_out=0.08)


def sfx_locked():
    sr = SFX_RATE
    n = int(0.3 * sr)
    rnd = random.Random(9)
    out = zeros(n)
    for k, (t, g) in enumerate(((0.0, 1.0), (0.062, 0.8), (0.118, 0.9), (0.185, 0.6))):
        t += rnd.uniform(-0.005, 0.005)
        burst = [v * math.exp(-i / (0.0035 * sr)) for i, v in enumerate(noise(int(0.025 * sr), rnd))]
        m1 = Biquad("bp", 1900 + 150 * k, 8.0, sr).run(burst)
        m2 = Biquad("bp", 3300 - 100 * k, 8.0, sr).run(burst)
        mix_into(out, [a + 0.6 * b for a, b in zip(m1, m2)], int(t * sr), g * 4)
        mix_into(out, damped_partials(170, int(0.06 * sr), sr, [(1, 1, 0.05), (2.6, 0.3, 0.03)]),
                 int(t * sr), 0.35 * g)
    return finish_sfx(out, fade_out=0.03)


def sfx_beep():
    sr = SFX_RATE
    n = int(0.15 * sr)
    env = env_adsr(n, sr, 0.003, 0.09, 0.3, 0.04)
    out = table_osc(1046.5, n, sr, [1, 0.1, 0.15, 0, 0.05], env=env)
    out = one_pole_lp(out, 5000, sr)
    return finish_sfx(out)


def sfx_wrong():
    sr = SFX_RATE
    n = int(0.4 * sr)
    out = zeros(n)
    for t, f, d in ((0.0, 196.0, 0.17), (0.2, 164.8, 0.2)):
        m = int(d * sr)
        env = env_adsr(m, sr, 0.008, 0.05, 0.8, 0.04)
        tone = table_osc(f, m, sr, [1.0 / k for k in range(1, 14)], env=env)
        detune = table_osc(f * 1.012, m, sr, [1.0 / k for k in range(1, 14)], env=env)
        tone = [a + b for a, b in zip(tone, detune)]
        tone = Biquad("lp", 1400, 0.9, sr).run(tone)
        for i in range(m):
            tone[i] *= 0.8 + 0.2 * math.sin(TWO_PI * 28 * i / sr)
        mix_into(out, tone, int(t * sr))
    return finish_sfx(out, fade_out=0.02)


def sfx_success():
    sr = SFX_RATE
    n = int(0.8 * sr)
    out = zeros(n)
    for t, m, g in ((0.0, 72, 0.5), (0.1, 76, 0.5), (0.2, 79, 0.55), (0.32, 84, 0.6)):
        mix_into(out, damped_partials(mtof(m), n, sr, CHIME), int(t * sr), g)
        mix_into(out, damped_partials(mtof(m + 12), int(0.4 * sr), sr, BELL), int(t * sr), 0.12)
    mix_into(out, damped_partials(mtof(48), n, sr, [(1, 1, 0.9), (2, 0.3, 0.5)]), int(0.32 * sr), 0.3)
    out = reverb(out, sr, wet=0.4, size=0.8)
    return finish_sfx(trim(out, 0.8), fade_out=0.15)


SFX = {
    "touch": sfx_touch,
    "ui_click": sfx_ui_click,
    "panel_open": sfx_panel_open,
    "story_click": sfx_story_click,
    "clear_jingle": sfx_clear_jingle,
    "unlock": sfx_unlock,
    "item_get": sfx_item_get,
    "door_open": sfx_door_open,
    "locked": sfx_locked,
    "beep": sfx_beep,
    "wrong": sfx_wrong,
    "success": sfx_success,
}


# ----------------------------------------------------------------------------
# Music (22050 Hz)

MAJOR_PENTA = [0, 2, 4, 7, 9]
MINOR_PENTA = [0, 3, 5, 7, 10]
# Chords by scale degree, as semitones above the key's tonic.
MAJOR_CHORDS = {"I": [0, 4, 7], "ii": [2, 5, 9], "iii": [4, 7, 11], "IV": [5, 9, 12],
                "V": [7, 11, 14], "vi": [9, 12, 16], "Iadd9": [0, 4, 7, 14],
                "IVadd9": [5, 9, 12, 19], "vi7": [9, 12, 16, 19], "ii7": [2, 5, 9, 12],
                "Vsus": [7, 12, 14]}
MINOR_CHORDS = {"i": [0, 3, 7], "iv": [5, 8, 12], "v": [7, 10, 14], "V": [7, 11, 14],
                "III": [3, 7, 10], "VI": [8, 12, 15], "VII": [10, 14, 17],
                "i7": [0, 3, 7, 10], "iv7": [5, 8, 12, 15], "VImaj7": [8, 12, 15, 19],
                "isus": [0, 5, 7]}

# Music voices keep their partials below this, so the loops stay soft.
MELLOW = 7000.0

PADS = {
    # harmonics, attack, release, low-pass cutoff, detune in cents
    "soft": ([1, 0.45, 0.22, 0.1, 0.05], 0.6, 1.2, 1800, 5),
    "warm": ([1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.13, 0.1, 0.08, 0.06], 0.5, 1.0, 1100, 7),
    "glass": ([1, 0.0, 0.3, 0.0, 0.12, 0.0, 0.05], 0.9, 1.6, 2600, 4),
    "organ": ([1, 0.6, 0.0, 0.35, 0.0, 0.0, 0.0, 0.15], 0.35, 0.8, 2000, 3),
    "dark": ([1, 0.5, 0.3, 0.2, 0.1, 0.05], 0.8, 1.4, 700, 9),
}


def lead_note(timbre, freq, dur, sr):
    """One melody note of the given voice; returns samples including its ring-out."""
    if timbre == "bell":
        return damped_partials(freq, int((dur + 1.4) * sr), sr,
                               [(1, 1, 1.6), (2, 0.3, 0.9), (2.76, 0.22, 0.5), (5.4, 0.08, 0.25)],
                               max_freq=MELLOW)
    if timbre == "music_box":
        return damped_partials(freq, int((dur + 1.0) * sr), sr,
                               [(1, 1, 1.1), (3, 0.18, 0.3), (4.1, 0.08, 0.15)], attack=0.001, max_freq=MELLOW)
    if timbre == "marimba":
        return damped_partials(freq, int((dur + 0.6) * sr), sr,
                               [(1, 1, 0.55), (3.9, 0.25, 0.12), (9.2, 0.08, 0.04)], attack=0.001, max_freq=MELLOW)
    if timbre == "pluck":
        return one_pole_lp(damped_partials(freq, int((dur + 0.9) * sr), sr,
                                           [(k, 1.0 / k ** 1.6, 1.1 / k ** 0.9) for k in range(1, 8)],
                                           attack=0.003, max_freq=MELLOW), 2200, sr)
    if timbre == "flute":
        n = int((dur + 0.25) * sr)
        env = env_adsr(n, sr, 0.07, 0.1, 0.8, 0.25)
        return table_osc(freq, n, sr, [1, 0.22, 0.08, 0.03], env=env, vib_rate=5.0,
                         vib_depth=0.005, vib_delay=0.2)
    if timbre == "soft_square":
        n = int((dur + 0.2) * sr)
        env = env_adsr(n, sr, 0.02, 0.15, 0.55, 0.2)
        return one_pole_lp(table_osc(freq, n, sr, [1, 0, 0.33, 0, 0.2, 0, 0.14, 0, 0.1], env=env),
                           2200, sr)
    raise ValueError(timbre)


def bass_note(freq, dur, sr, style):
    if style == "round":
        n = int((dur + 0.3) * sr)
        env = env_adsr(n, sr, 0.015, 0.3, 0.6, 0.3)
        return table_osc(freq, n, sr, [1, 0.35, 0.1], env=env)
    # plucked bass
    return one_pole_lp(damped_partials(freq, int((dur + 0.4) * sr), sr,
                                       [(1, 1, 1.4), (2, 0.45, 0.7), (3, 0.2, 0.4), (4, 0.08, 0.2)],
                                       attack=0.004), 900, sr)


def perc_hit(kind, sr, rnd, accent=1.0):
    if kind == "shaker":
        n = int(0.06 * sr)
        hp = Biquad("hp", 5000, 0.7, sr)
        return tail_fade([v * math.exp(-i / (0.012 * sr)) * accent
                          for i, v in enumerate(hp.run(noise(n, rnd)))], sr)
    if kind == "tick":
        return damped_partials(2100 if accent > 0.8 else 1600, int(0.05 * sr), sr,
                               [(1, 1, 0.03), (2.3, 0.4, 0.015)], attack=0.0005)
    if kind == "kick":
        n = int(0.25 * sr)
        out = [0.0] * n
        ph = 0.0
        for i in range(n):
            t = i / sr
            ph += TWO_PI * (48 + 70 * math.exp(-t / 0.03)) / sr
            out[i] = math.sin(ph) * math.exp(-t / 0.09) * accent
        return tail_fade(out, sr, 0.05)
    raise ValueError(kind)


def voice_chord(pcs, low=55, high=70):
    """Places the chord's pitch classes (semitones above the key's C) in [low, high)."""
    notes = []
    for p in pcs:
        m = p
        while m < low:
            m += 12
        while m >= high:
            m -= 12
        notes.append(m)
    return sorted(set(notes))


def compose(tune):
    """Renders one loop from its description and returns (samples, rate)."""
    sr = MUSIC_RATE
    rnd = random.Random(tune["seed"])
    key = tune["key"]             # MIDI of the tonic in the 4th octave, e.g. 65 = F4
    minor = tune["mode"] == "minor"
    chords = MINOR_CHORDS if minor else MAJOR_CHORDS
    penta = MINOR_PENTA if minor else MAJOR_PENTA
    beats = tune.get("beats", 4)
    beat = 60.0 / tune["bpm"]
    prog = tune["prog"]           # one chord per bar
    bars = len(prog)
    bar_len = beats * beat
    total = bars * bar_len
    n = int(round(total * sr))
    pad = zeros(n)
    bass = zeros(n)
    lead = zeros(n)
    arp = zeros(n)
    perc = zeros(n)

    # Pad: one chord per bar, overlapping releases; two slightly detuned voices.
    harm, att, rel, cut, det = PADS[tune["pad"]]
    for b, name in enumerate(prog):
        pcs = [key + s for s in chords[name]]
        notes = voice_chord(pcs, key - 10 + tune.get("pad_shift", 0), key + 5 + tune.get("pad_shift", 0))
        dur = bar_len
        m = int((dur + rel) * sr)
        env = env_adsr(m, sr, att, 0.4, 0.85, rel, hold=dur)
        for k, note in enumerate(notes):
            f = mtof(note)
            for cents, ph in ((det, 0.13 * k), (-det, 0.61 + 0.2 * k)):
                v = table_osc(f * 2 ** (cents / 1200.0), m, sr, harm, env=env, phase=ph % 1.0)
                mix_into(pad, v, int(b * bar_len * sr), 1.0 / len(notes), wrap=True)
    pad = one_pole_lp(pad, cut, sr)

    # Bass.
    style = tune.get("bass", "half")
    for b, name in enumerate(prog):
        root = key + chords[name][0]
        while root >= key - 12:
            root -= 12
        fifth = root + 7
        t0 = b * bar_len
        if style == "long":
            hits = [(0, bar_len * 0.95, root)]
        elif style == "half":
            hits = [(0, bar_len / 2 * 0.9, root), (bar_len / 2, bar_len / 2 * 0.9,
                                                   root if beats == 4 else fifth)]
        elif style == "fifth":
            seq = [root, fifth, root + 12, fifth] if beats == 4 else [root, fifth, fifth]
            hits = [(i * beat, beat * 0.85, seq[i]) for i in range(beats)]
        elif style == "pulse":
            hits = [(i * beat / 2, beat / 2 * 0.7, root if i % 8 != 6 else fifth)
                    for i in range(beats * 2)]
        else:
            raise ValueError(style)
        for off, d, m in hits:
            gain = 0.55 if style == "pulse" else 1.0
            mix_into(bass, bass_note(mtof(m), d, sr, tune.get("bass_voice", "pluck")),
                     int((t0 + off) * sr), gain, wrap=True)

    # Melody: a random walk over two octaves of the pentatonic scale, phrased in
    # two-bar cells (A A' B A'') so it sounds composed rather than wandering.
    scale = [key + o * 12 + s for o in (0, 1, 2) for s in penta]
    lo = tune.get("mel_low", 5)
    top = [m for m in scale if key + lo - 1 <= m <= key + lo + 15]
    density = tune["density"]
    step = beat / 2                # eighth notes
    cells = {}
    idx = len(top) // 2

    def on_strong(pos):
        """Downbeats, and the half-bar in common time (pos counts eighths)."""
        return pos % (beats * 2) == 0 or (beats == 4 and pos % 4 == 0)

    def make_cell(seed_rnd, start_idx):
        notes = []
        i = start_idx
        slots = beats * 2 * 2  # two bars of eighths
        pos = 0
        while pos < slots:
            strong = on_strong(pos)
            if seed_rnd.random() < (density * (1.3 if strong else 0.8)):
                length = seed_rnd.choice([1, 2, 2, 3, 4] if density < 0.5 else [1, 1, 2, 2, 3])
                length = min(length, slots - pos)
                move = seed_rnd.choice([-2, -1, -1, 0, 1, 1, 2])
                i = max(0, min(len(top) - 1, i + move))
                notes.append((pos, length, i))
                pos += length
            else:
                pos += 1
        return notes, i

    cells["A"], idx = make_cell(rnd, idx)
    cells["B"], idx = make_cell(rnd, min(len(top) - 1, idx + 2))
    form = tune.get("form", "AABA")
    rest_bars = set(tune.get("rest_bars", []))
    timbre = tune["lead"]
    cell_bars = 2
    for c, letter in enumerate((form * 8)[: bars // cell_bars]):
        notes = cells[letter]
        last_cell = c == bars // cell_bars - 1
        variant = c > 0 and letter == "A" and form[:c + 1].count("A") > 1
        for k, (pos, length, i) in enumerate(notes):
            bar = c * cell_bars + pos // (beats * 2)
            if bar in rest_bars:
                continue
            chord = [(key + s) % 12 for s in chords[prog[bar % bars]]]
            m = top[i]
            if variant and k == len(notes) - 1:
                m = top[max(0, min(len(top) - 1, i + rnd.choice([-1, 1])))]
            if last_cell and k == len(notes) - 1:
                # End the loop on a note of the first chord, leading back to the start.
                first = [(key + s) % 12 for s in chords[prog[0]]]
                cands = [x for x in top if x % 12 in first]
                m = min(cands, key=lambda x: abs(x - m))
            elif on_strong(pos) and m % 12 not in chord:
                cands = [x for x in top if x % 12 in chord]
                if cands:
                    m = min(cands, key=lambda x: abs(x - m))
            t = c * cell_bars * bar_len + pos * step
            v = lead_note(timbre, mtof(m), length * step * 0.95, sr)
            vel = 0.75 + 0.25 * rnd.random()
            mix_into(lead, v, int(t * sr), vel, wrap=True)

    # Arpeggio (optional): broken chords on eighths, soft.
    if tune.get("arp"):
        a_timbre = tune["arp"]
        pattern = tune.get("arp_pattern", [0, 1, 2, 1, 3, 2, 1, 2])
        for b, name in enumerate(prog):
            notes = voice_chord([key + s for s in chords[name]], key + 2, key + 14)
            notes = notes + [x + 12 for x in notes]
            for i in range(beats * 2):
                if tune.get("arp_sparse") and i % 2:
                    continue
                m = notes[pattern[i % len(pattern)] % len(notes)]
                t = b * bar_len + i * step
                mix_into(arp, lead_note(a_timbre, mtof(m), step * 0.8, sr), int(t * sr),
                         0.55 + 0.2 * (i % 2 == 0), wrap=True)

    # Percussion (optional).
    for kind in tune.get("perc", []):
        for b in range(bars):
            for i in range(beats * 2):
                t = b * bar_len + i * step
                if kind == "kick" and i % (beats * 2) not in ((0, 4) if beats == 4 else (0,)):
                    continue
                if kind == "tick" and i % 2:
                    continue
                accent = 1.0 if i % 2 == 0 else 0.55
                if kind == "tick":
                    accent = 1.0 if (i // 2) % 2 == 0 else 0.6
                g = {"shaker": 0.12, "tick": 0.2, "kick": 0.5}[kind]
                mix_into(perc, perc_hit(kind, sr, rnd, accent), int(t * sr), g, wrap=True)

    lv = tune.get("levels", {})
    mixed = [lv.get("pad", 0.55) * p + lv.get("bass", 0.5) * bb + lv.get("lead", 0.42) * l
             + lv.get("arp", 0.16) * a + lv.get("perc", 1.0) * q
             for p, bb, l, a, q in zip(pad, bass, lead, arp, perc)]
    mixed = reverb(mixed, sr, wet=tune.get("reverb", 0.5), size=tune.get("room", 1.0), cyclic=True)
    mixed = rotate_to_quiet_zero(mixed, sr)
    mixed = normalise(mixed)
    return fade_edges(mixed, sr, 0.002, 0.002), sr


def rotate_to_quiet_zero(x, sr):
    """Turns a cyclic loop so it starts at a zero crossing in a quiet spot of its first
    half-second (rotation keeps the loop seamless)."""
    n = len(x)
    win = int(0.01 * sr)
    best, best_i = None, 0
    for i in range(1, min(n, int(0.5 * sr))):
        if (x[i - 1] <= 0.0 < x[i]) or (x[i - 1] >= 0.0 > x[i]):
            energy = sum(abs(x[(i + k) % n]) for k in range(-win, win, 4))
            if best is None or energy < best:
                best, best_i = energy, i
    return x[best_i:] + x[:best_i]


MUSIC = {
    "music_title": dict(seed=101, key=65, mode="major", bpm=80,
                        prog=["I", "vi", "IV", "V", "I", "vi", "ii7", "Vsus"],
                        pad="warm", lead="music_box", density=0.36, arp="pluck",
                        arp_sparse=True, bass="half", form="AABA"),
    "music_stage_select": dict(seed=202, key=67, mode="major", bpm=96,
                               prog=["I", "V", "vi", "IV", "I", "V", "IV", "V"],
                               pad="soft", lead="pluck", density=0.45, bass="fifth",
                               perc=["shaker"], arp="marimba", arp_sparse=True, form="ABAB"),
    "music_loading": dict(seed=303, key=60, mode="major", bpm=120,
                          prog=["Iadd9", "IVadd9", "vi7", "Vsus"], pad="glass",
                          lead="music_box", density=0.25, arp="music_box", bass="long",
                          levels={"arp": 0.22}, form="AB"),
    # 1: cosy, a waltz by the fire.
    "music_room_01": dict(seed=1, key=63, mode="major", bpm=96, beats=3,
                          prog=["I", "IV", "I", "V", "vi", "IV", "ii", "V", "I", "IV", "V", "I"],
                          pad="warm", lead="pluck", density=0.5, bass="fifth", form="AABAAB"),
    # 2: mysterious, slow and open.
    "music_room_02": dict(seed=2, key=62, mode="minor", bpm=66,
                          prog=["i", "VI", "iv", "v", "i", "VI", "III", "v"], pad="glass",
                          lead="bell", density=0.28, bass="long", reverb=0.8, room=1.3,
                          rest_bars=[4]),
    # 3: playful.
    "music_room_03": dict(seed=3, key=67, mode="major", bpm=112,
                          prog=["I", "vi", "ii", "V"] * 3, pad="soft", lead="marimba",
                          density=0.55, bass="fifth", perc=["shaker"], arp="pluck",
                          arp_sparse=True, form="AABABA"),
    # 4: tense, a pulse under a dark pad.
    "music_room_04": dict(seed=4, key=64, mode="minor", bpm=96,
                          prog=["i", "i", "VI", "VII", "i", "iv", "VI", "V"], pad="dark",
                          lead="soft_square", density=0.3, bass="pulse", bass_voice="round",
                          perc=["tick"], mel_low=0, levels={"perc": 0.6, "lead": 0.34}),
    # 5: dreamy, a slow waltz with a music box.
    "music_room_05": dict(seed=5, key=68, mode="major", bpm=84, beats=3,
                          prog=["I", "iii", "vi", "IV", "I", "iii", "IV", "V",
                                "vi", "IV", "ii", "V"], pad="glass", lead="music_box",
                          density=0.38, arp="bell", arp_sparse=True, bass="long",
                          pad_shift=-2, reverb=0.7, form="ABAABA"),
    # 6: curious, tiptoeing.
    "music_room_06": dict(seed=6, key=57, mode="minor", bpm=92,
                          prog=["i", "VII", "VI", "VII", "i", "VII", "iv", "V"], pad="soft",
                          lead="marimba", density=0.42, bass="half", perc=["tick"],
                          mel_low=12, levels={"perc": 0.5}),
    # 7: sunny, a flute over a warm pad.
    "music_room_07": dict(seed=7, key=60, mode="major", bpm=104,
                          prog=["I", "IV", "V", "IV", "I", "vi", "IV", "V",
                                "I", "IV", "ii", "V"], pad="warm", lead="flute",
                          density=0.4, bass="half", perc=["shaker"], arp="pluck",
                          arp_sparse=True, form="AABAAB"),
    # 8: night, very sparse bells.
    "music_room_08": dict(seed=8, key=61, mode="minor", bpm=66,
                          prog=["i", "VI", "iv", "v", "i", "VI", "iv7", "isus"], pad="dark",
                          lead="bell", density=0.24, bass="long", reverb=0.9, room=1.4,
                          rest_bars=[2, 3]),
    # 9: adventurous.
    "music_room_09": dict(seed=9, key=58, mode="major", bpm=100,
                          prog=["I", "V", "vi", "IV", "I", "V", "IV", "Vsus"] + ["vi", "IV", "I", "V"],
                          pad="warm", lead="soft_square", density=0.42, bass="fifth",
                          perc=["kick", "shaker"], arp="pluck", arp_sparse=True,
                          levels={"lead": 0.36}, form="AABAAB"),
    # 10: melancholic, a lone flute.
    "music_room_10": dict(seed=10, key=59, mode="minor", bpm=72,
                          prog=["i", "VI", "III", "VII", "i", "iv", "VI", "V"], pad="soft",
                          lead="flute", density=0.3, bass="long", reverb=0.7, mel_low=0),
    # 11: clockwork, tick-tock and marimba.
    "music_room_11": dict(seed=11, key=66, mode="minor", bpm=108,
                          prog=["i", "iv", "VII", "III", "VI", "iv", "V", "i",
                                "i", "iv", "VII", "V"], pad="organ", lead="marimba",
                          density=0.45, bass="pulse", perc=["tick"], pad_shift=-3,
                          mel_low=0, levels={"perc": 0.8, "pad": 0.4}, form="ABAABA"),
    # 12: serene, an organ-like pad and slow flute.
    "music_room_12": dict(seed=12, key=62, mode="major", bpm=76,
                          prog=["I", "IV", "vi", "IV", "I", "IVadd9", "ii7", "V"], pad="organ",
                          lead="flute", density=0.26, bass="long", reverb=0.75,
                          levels={"pad": 0.45}),
    # 13: hopeful, the fullest arrangement.
    "music_room_13": dict(seed=13, key=57, mode="major", bpm=88,
                          prog=["I", "V", "vi", "IV", "I", "V", "ii7", "Vsus"], pad="warm",
                          lead="bell", density=0.4, bass="fifth", perc=["kick", "shaker"],
                          arp="pluck", arp_sparse=True, levels={"lead": 0.5}),
}


# ----------------------------------------------------------------------------
# Driver


def make_one(item):
    name, out_dir = item
    if name in SFX:
        samples, sr = SFX[name](), SFX_RATE
    else:
        samples, sr = compose(MUSIC[name])
    write_wav(os.path.join(out_dir, name + ".wav"), samples, sr)
    return name


def read_wav(path):
    with wave.open(path, "rb") as w:
        sr, ch, sw, n = w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()
        raw = w.readframes(n)
    vals = struct.unpack("<%dh" % (len(raw) // 2), raw)
    return sr, ch, sw, [v / 32768.0 for v in vals]


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -999.0


def report(out_dir):
    total = 0
    print("%-22s %7s %6s %8s %8s %11s  %s" % ("file", "seconds", "rate", "peak dB", "rms dB",
                                               "seam", "bytes"))
    for f in sorted(os.listdir(out_dir)):
        if not f.endswith(".wav"):
            continue
        p = os.path.join(out_dir, f)
        sr, ch, sw, x = read_wav(p)
        size = os.path.getsize(p)
        total += size
        peak = max(abs(v) for v in x)
        rms = math.sqrt(sum(v * v for v in x) / len(x))
        seam = ""
        if f.startswith("music_"):
            steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
            typical = steps[len(steps) // 2] or 1e-9
            w = int(0.05 * sr)
            head = math.sqrt(sum(v * v for v in x[:w]) / w)
            tail = math.sqrt(sum(v * v for v in x[-w:]) / w)
            seam = "%.2f/%+.1f" % (abs(x[0] - x[-1]) / typical, db(head) - db(tail))
        print("%-22s %7.3f %6d %8.2f %8.2f %11s  %d%s" % (f, len(x) / sr, sr, db(peak), db(rms), seam,
                                                       size, "" if (ch, sw) == (1, 2) else " NOT mono 16-bit"))
    print("total %.1f MB" % (total / 1e6))


def main():
    args = sys.argv[1:]
    check_only = "--check" in args
    only = []
    if "--only" in args:
        i = args.index("--only")
        only = args[i + 1:]
        args = args[:i]
    args = [a for a in args if a != "--check"]
    out_dir = args[0] if args else OUT_DIR
    os.makedirs(out_dir, exist_ok=True)
    if not check_only:
        names = only or (list(SFX) + list(MUSIC))
        unknown = [n for n in names if n not in SFX and n not in MUSIC]
        if unknown:
            sys.exit("unknown sound(s): %s" % ", ".join(unknown))
        # Longest jobs first so the pool finishes evenly.
        names.sort(key=lambda n: n not in MUSIC)
        with multiprocessing.Pool(min(len(names), os.cpu_count() or 1)) as pool:
            for name in pool.imap_unordered(make_one, [(n, out_dir) for n in names]):
                print("wrote", name)
    report(out_dir)


if __name__ == "__main__":
    main()
