#!/usr/bin/env python3
"""Generates the game's sound effects and music loops (Ogg Vorbis) into content/sounds/.

Run from anywhere:
    python3 tools/make_sounds.py --out DIR               generate everything into DIR/sounds, then report levels
    python3 tools/make_sounds.py --check [FOLDER]        only report each file's levels (default content/sounds)
    python3 tools/make_sounds.py --out DIR --only NAME ... generate only the named files

Everything is synthesised with the Python standard library and seeded random
numbers, then encoded by oggenc (Debian's vorbis-tools; tools/setup-deps.sh installs it)
with a fixed stream serial number per file. libvorbis itself has no randomness and writes
no date, so a run reproduces the same files byte for byte, which the content check needs.
Vorbis, not WAV: the PCM files were over four fifths of the game's download. Effects are
encoded at quality 4 (their clicks and knocks keep their edges) and the loops, soft pads
without much top end, at quality 3: a tenth of the PCM's size, with peak, RMS and loud
levels within half a dB of it (1.2 dB for the peak of the noisiest whoosh). The decoded
length is the synthesised one to the sample (Vorbis stores it), so a loop still closes on
itself (its seam jump stays about one typical step). The coding noise does move the very
first samples off zero: by under 250 steps (-43 dBFS) for the loops, and for effects that
open with a knock or a latch by up to a tenth of that knock's peak, which follows within a
few milliseconds, so it is heard as the knock's own start.

Effects: mono, 44100 Hz, peak-normalised to -3 dBFS, with short fades
at both ends so nothing clicks. Knocks, clicks and rattles first go through a
look-ahead limiter so their body, not the first few samples of the contact, sets
their loudness; steady tones and whistles (beeps, the squeak, a chime) are turned
down below -3 dBFS where their loudest 100 ms would stand out. The shared kit
("sfx_*": doors, lids, footsteps, breaking, water, puzzle parts...) is made from
small physical models, described with each sound below.

Music: mono, 22050 Hz (the loops are soft pads, bass and mellow lead
voices with nothing above the 11 kHz that rate carries; it halves their size).
Each loop is composed from a seeded description: a chord progression played by
a soft pad, a simple bass line, a sparse melody from a random walk on a
pentatonic scale and, for the livelier moods, light percussion. Notes that ring
past the end of the loop, and the reverb, wrap round to its start, so the last
sample runs straight into the first and the loop is seamless; the loop is then
turned to start at a quiet zero crossing and gets 2 ms edge fades, so starting
or stopping it does not click either. Peaks are normalised to -9 dBFS, 6 dB
under the effects, so the music sits behind them (loop RMS about -22 to -25 dB
against the effects' typical -17 to -22 dB).

The report lists duration, sample rate, peak and RMS level, the RMS of the
loudest 100 ms ("loud": how loud an effect sounds while it plays; compare
effects by this), the larger of the first and last sample in 16-bit steps
("ends": 0 means the file starts and stops silently, so it cannot click), and
for loops a seam column "jump/level": the jump from the last to the first sample divided by
the typical step between neighbouring samples (seamless: about 1 or less), and
the level of the first 50 ms against the last 50 ms in dB (seamless: near 0). All of it
is measured on the files as they decode.
"""

import io
import math
import multiprocessing
import os
import random
import shutil
import struct
import subprocess
import sys
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(os.path.dirname(HERE), "content", "sounds")
sys.path.insert(0, os.path.join(HERE, "content"))
import genout  # noqa: E402
SFX_RATE = 44100
MUSIC_RATE = 22050
PEAK_DB = -3.0
# The loops play under the effects: 6 dB below the effects' peak level, which puts
# their RMS some 6 dB under that of the typical effect.
MUSIC_PEAK_DB = PEAK_DB - 6.0
TWO_PI = 2.0 * math.pi
SFX_QUALITY = 4
MUSIC_QUALITY = 3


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


def wav_bytes(x, sr):
    data = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        data += struct.pack("<h", s)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(data))
    return buf.getvalue()


def need_tool(name):
    if shutil.which(name) is None:
        sys.exit("%s is missing: it comes with Debian's vorbis-tools (tools/setup-deps.sh)" % name)


def write_ogg(path, x, sr, quality):
    """Encodes the samples (16-bit mono) into an Ogg Vorbis file. The stream serial number,
    random by default, is made from the file's name so that the bytes depend on nothing else."""
    need_tool("oggenc")
    serial = zlib.crc32(os.path.basename(path).encode("utf-8")) & 0x7FFFFFFF
    subprocess.run(["oggenc", "--quiet", "--quality", str(quality), "--serial", str(serial),
                    "--output", path, "-"], input=wav_bytes(x, sr), check=True)


def limit(x, reduce_db, sr=SFX_RATE, lookahead=0.0015, release=0.04):
    """A look-ahead peak limiter: everything above (peak - reduce_db) is turned down
    smoothly, so a sharp click no longer sets the level of a whole knock or rattle
    and the body of the sound comes up when the file is normalised. The gain is the
    look-ahead minimum, recovering over `release`, then averaged over the look-ahead
    window (so it is fully down by the time the peak arrives, without a step)."""
    n = len(x)
    if n == 0 or reduce_db <= 0:
        return x
    thr = max(abs(v) for v in x) * 10.0 ** (-reduce_db / 20.0)
    la = max(1, int(lookahead * sr))
    # Sliding maximum of |x| over [i, i + la] (monotonic queue of indices).
    amax = [0.0] * n
    q = []
    head = 0
    j = 0
    for i in range(n):
        while j < n and j <= i + la:
            a = abs(x[j])
            while len(q) > head and abs(x[q[-1]]) <= a:
                q.pop()
            q.append(j)
            j += 1
        while q[head] < i:
            head += 1
        amax[i] = abs(x[q[head]])
    k = 1.0 - math.exp(-1.0 / (release * sr))
    g = 1.0
    held = [0.0] * n
    for i in range(n):
        target = 1.0 if amax[i] <= thr else thr / amax[i]
        g = target if target < g else g + (1.0 - g) * k
        held[i] = g
    out = [0.0] * n
    acc = 0.0
    for i in range(n):
        acc += held[i]
        if i >= la:
            acc -= held[i - la]
        out[i] = x[i] * acc / min(i + 1, la)
    return out


def finish_sfx(x, sr=SFX_RATE, fade_in=0.002, fade_out=0.012, limit_db=0.0, max_loud_db=None):
    """Edge fades, optional limiting (limit_db), peak at -3 dBFS. With max_loud_db,
    a steady tone or whistle whose loudest 100 ms would still be louder than that
    is turned down to it (its peak then stays below -3 dBFS), so a pure tone does
    not stand out against the noisier effects."""
    if limit_db:
        x = limit(x, limit_db, sr)
    x = normalise(fade_edges(x, sr, fade_in, fade_out))
    if max_loud_db is not None:
        loud = loudest_window_rms(x, sr)
        cap = 10.0 ** (max_loud_db / 20.0)
        if loud > cap:
            x = [v * cap / loud for v in x]
    return x


def loudest_window_rms(x, sr, seconds=0.1):
    """RMS of the loudest `seconds`-long stretch (10 ms steps): how loud a short
    effect sounds while it plays, which the whole-file RMS of a short click or of a
    sound with a quiet tail understates."""
    w = min(len(x), max(1, int(seconds * sr)))
    acc = [0.0]
    for v in x:
        acc.append(acc[-1] + v * v)
    step = max(1, int(0.01 * sr))
    best = max(acc[i + w] - acc[i] for i in range(0, len(x) - w + 1, step))
    return math.sqrt(best / w)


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
# Shared kit sounds (44100 Hz): the object and puzzle effects the rooms use.
#
# Their files are named "sfx_<what>.ogg"; the functions that make them are
# called kit_<what> (sfx_<what> would clash with the names above). Each one is
# built from the small physical models below: impacts as damped partials over a
# filtered noise click, creaks as stick-slip pulse trains through resonances,
# water as bubbles (sines whose pitch rises as they die away) over a resonant
# stream, and breaking or tearing as dense random grains. Every random choice
# comes from a seeded generator of its own, so each file is reproducible.


def scaled(x, peak=1.0):
    """x scaled so that its largest sample is `peak` (mix gains then read as peaks)."""
    top = max(abs(v) for v in x) or 1.0
    return [v * peak / top for v in x]


def burst(seconds, rnd, decay, sr=SFX_RATE):
    """White noise with an exponential decay (time constant `decay` seconds)."""
    n = max(1, int(seconds * sr))
    k = decay * sr
    return [rnd.uniform(-1.0, 1.0) * math.exp(-i / k) for i in range(n)]


def filtered(x, kind, freq, q=0.7, sr=SFX_RATE):
    return Biquad(kind, freq, q, sr).run(x)


def swept(x, kind, freq_at, q, sr=SFX_RATE, every=32):
    """x through a biquad whose frequency follows freq_at(u), u running 0..1 over x."""
    bq = Biquad(kind, freq_at(0.0), q, sr)
    n = len(x)
    out = [0.0] * n
    for i, v in enumerate(x):
        if i % every == 0:
            bq.set(freq_at(i / n))
        out[i] = bq.tick(v)
    return out


def shaped(x, env_at):
    """x times env_at(u), u running 0..1 over x."""
    n = len(x)
    return [v * env_at(i / n) for i, v in enumerate(x)]


def knock(freq, partials, seconds, rnd, click=0.5, click_freq=2500, click_q=1.2,
          click_decay=0.0015, attack=0.0004):
    """One impact: the struck body's partials (freq × ratio, amplitude, t60) with a
    short band-passed noise click for the contact itself. Peak about 1."""
    sr = SFX_RATE
    n = int(seconds * sr)
    body = scaled(damped_partials(freq, n, sr, partials, attack=attack))
    if click:
        hit = filtered(burst(min(seconds, max(0.04, 6 * click_decay)), rnd, click_decay), "bp",
                       click_freq, click_q)
        mix_into(body, scaled(hit), 0, click)
    return body


def creak(seconds, rnd, rate_at, amp_at, resonances, ring=6.0):
    """Stick-slip friction (hinges, floorboards, rusty metal): a train of short
    alternating pulses whose rate rate_at(u) sets the creak's pitch, through
    band-pass resonances [(freq, q, gain)] of the creaking body."""
    sr = SFX_RATE
    n = int(seconds * sr)
    pulses = zeros(n)
    t = 0.0
    while t < seconds:
        u = t / seconds
        amp = amp_at(u) * (0.75 + 0.25 * rnd.random())
        i = int(t * sr)
        for k in range(40):
            if i + k < n:
                pulses[i + k] += amp * math.exp(-k / ring) * (1 if k % 2 == 0 else -0.6)
        t += (1.0 / max(1.0, rate_at(u))) * (0.94 + 0.12 * rnd.random())
    out = zeros(n)
    for f, q, g in resonances:
        mix_into(out, filtered(pulses, "bp", f, q), 0, g)
    return scaled(out)


def bubble(f0, seconds, decay, rise=0.6, sr=SFX_RATE):
    """One bubble: a sine at f0 whose pitch climbs by `rise` (fraction) per decay
    time while it dies away, as a bubble's ringing does when it reaches the surface."""
    n = int(seconds * sr)
    out = [0.0] * n
    ph = 0.0
    a = max(1, int(0.0015 * sr))
    for i in range(n):
        t = i / sr
        ph += TWO_PI * f0 * (1.0 + rise * t / decay) / sr
        out[i] = math.sin(ph) * math.exp(-t / decay) * min(1.0, i / a)
    return tail_fade(out, sr, 0.004)


def grains(n, rnd, rate_at, sr=SFX_RATE):
    """Random single-sample impulses at rate_at(u) per second (the raw material of
    crackle, tearing and rustle; filters afterwards give them their colour)."""
    out = [0.0] * n
    t = 0.0
    dur = n / sr
    while True:
        r = max(1.0, rate_at(t / dur))
        t += rnd.expovariate(r)
        if t >= dur:
            break
        out[min(n - 1, int(t * sr))] += rnd.uniform(-1.0, 1.0)
    return out


def smooth_random(rnd, points):
    """A slowly wandering curve on 0..1 (for fluttering levels): cosine-interpolated
    random values at `points` evenly spaced knots."""
    knots = [rnd.random() for _ in range(points + 1)]

    def at(u):
        x = min(points - 1e-9, max(0.0, u * points))
        i = int(x)
        f = 0.5 - 0.5 * math.cos(math.pi * (x - i))
        return knots[i] * (1 - f) + knots[i + 1] * f
    return at


def env_at(attack, release):
    """A 0..1 envelope over u: raised-cosine rise over the first `attack` and fall
    over the last `release` fractions of the sound."""
    def at(u):
        v = 1.0
        if u < attack:
            v = 0.5 - 0.5 * math.cos(math.pi * u / attack)
        if u > 1.0 - release:
            v *= 0.5 + 0.5 * math.cos(math.pi * (u - 1.0 + release) / release)
        return v
    return at


METAL_CLICK = [(1.0, 1.0, 0.02), (1.63, 0.6, 0.014), (2.71, 0.4, 0.009)]
WOOD_BODY = [(1.0, 1.0, 0.1), (2.3, 0.55, 0.06), (3.9, 0.3, 0.04), (6.1, 0.12, 0.025)]


def metal_click(freq, rnd, gain=1.0):
    """A small hard metal contact (latch, detent, key): bright, over in ~20 ms."""
    return [v * gain for v in knock(freq, METAL_CLICK, 0.05, rnd, click=0.7,
                                    click_freq=freq * 1.4, click_q=1.5, click_decay=0.0008)]


def wood_knock(freq, rnd, seconds=0.25, click=0.35, gain=1.0):
    """A knock on wood: a low body with a dull contact (noise in a broad band around
    six times the body's pitch)."""
    return [v * gain for v in knock(freq, WOOD_BODY, seconds, rnd, click=click,
                                    click_freq=freq * 6.0, click_q=0.8, click_decay=0.002)]


# --- Puzzle panels ----------------------------------------------------------


def kit_key_press():
    """A keypad key: the press click (a hard snap at ~2.4 kHz over a small plastic
    tock as the key bottoms out), and a softer, higher release click 70 ms later."""
    sr = SFX_RATE
    rnd = random.Random(1001)
    out = zeros(int(0.14 * sr))
    mix_into(out, metal_click(2400, rnd), 0, 0.8)
    mix_into(out, knock(430, [(1, 1, 0.06), (2.6, 0.3, 0.03)], 0.07, rnd, click=0.0), int(0.002 * sr), 0.7)
    mix_into(out, metal_click(3100, rnd), int(0.07 * sr), 0.35)
    return finish_sfx(out, fade_in=0.0005, limit_db=5)


def kit_wheel_turn():
    """A combination wheel moving one step: three quick detent clicks of growing
    strength as the spring climbs over the notch, then a low settling tock."""
    sr = SFX_RATE
    rnd = random.Random(1002)
    out = zeros(int(0.17 * sr))
    for k, (t, g) in enumerate(((0.0, 0.35), (0.026, 0.55), (0.05, 0.9))):
        mix_into(out, metal_click(3000 + 180 * k, rnd), int(t * sr), g)
    mix_into(out, knock(880, [(1, 1, 0.07), (2.2, 0.4, 0.04)], 0.09, rnd, click=0.3,
                        click_freq=2000), int(0.058 * sr), 0.6)
    return finish_sfx(out, fade_in=0.0005, limit_db=5)


def kit_lamp_on():
    """A relay pulls in (armature snap plus a contact bounce 6 ms later) and the lamp
    hums: a 100 Hz mains buzz with its harmonics, swelling and dying out, with a
    faint filament tink."""
    sr = SFX_RATE
    rnd = random.Random(1003)
    dur = 0.65
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, metal_click(2600, rnd), 0, 1.0)
    mix_into(out, metal_click(4100, rnd), int(0.006 * sr), 0.45)
    mix_into(out, knock(520, [(1, 1, 0.04), (2.4, 0.4, 0.02)], 0.06, rnd, click=0.0), 0, 0.4)
    hum_n = n - int(0.02 * sr)
    env = env_adsr(hum_n, sr, 0.05, 0.1, 0.8, 0.22)
    hum = table_osc(100.0, hum_n, sr, [0.5, 1.0, 0.7, 0.55, 0.35, 0.3, 0.18, 0.12, 0.08, 0.05],
                    env=env)
    hum = filtered(hum, "hp", 150, 0.7)
    mix_into(out, scaled(hum), int(0.02 * sr), 0.3)
    mix_into(out, damped_partials(5200, int(0.2 * sr), sr, [(1, 1, 0.15), (1.5, 0.4, 0.08)]),
             int(0.035 * sr), 0.05)
    return finish_sfx(out, fade_in=0.0005, fade_out=0.03, limit_db=6)


def kit_chalk_puff():
    """A puff of chalk dust: a soft pat, then a breath of noise whose low-pass closes
    from 2.6 kHz to 500 Hz as the cloud spreads, sprinkled with tiny dust grains."""
    sr = SFX_RATE
    rnd = random.Random(1004)
    dur = 0.4
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, wood_knock(160, rnd, 0.12, click=0.2), 0, 0.5)
    puff = [v * (1 - math.exp(-i / (0.006 * sr))) * math.exp(-i / (0.085 * sr))
            for i, v in enumerate(noise(n, rnd))]
    puff = swept(puff, "lp", lambda u: 2600 * (500 / 2600) ** min(1.0, u * 1.6), 0.8)
    mix_into(out, scaled(puff), int(0.01 * sr), 1.0)
    dust = grains(n, rnd, lambda u: 120 * math.exp(-u * 3))
    mix_into(out, scaled(filtered(dust, "hp", 3500, 0.7)), int(0.03 * sr), 0.12)
    return finish_sfx(out, fade_out=0.05)


def kit_tile_place():
    """A small tile set into its place: a hard click-clack (the tile's edge lands,
    then it settles flat 22 ms later) over a short wooden tock."""
    sr = SFX_RATE
    rnd = random.Random(1005)
    out = zeros(int(0.16 * sr))
    tile = [(1, 1, 0.03), (1.71, 0.5, 0.02), (2.93, 0.3, 0.012)]
    mix_into(out, knock(1900, tile, 0.08, rnd, click=0.6, click_freq=3200), 0, 0.9)
    mix_into(out, knock(1550, tile, 0.08, rnd, click=0.5, click_freq=2600), int(0.022 * sr), 0.6)
    mix_into(out, wood_knock(480, rnd, 0.1, click=0.0), int(0.001 * sr), 0.45)
    return finish_sfx(out, fade_in=0.0005, limit_db=4)


def kit_iron_place():
    """A heavy iron set into its slot: a dull thud of the weight, the iron's own
    inharmonic ring (partials 1, 2.32, 4.25, 6.63 of 410 Hz), and a small bounce."""
    sr = SFX_RATE
    rnd = random.Random(1006)
    dur = 0.55
    out = zeros(int(dur * sr))
    thud = knock(105, [(1, 1, 0.12), (2.1, 0.5, 0.07), (3.4, 0.25, 0.04)], 0.25, rnd,
                 click=0.6, click_freq=1200, click_q=0.7, click_decay=0.003)
    mix_into(out, thud, 0, 1.0)
    ring = [(1, 1, 0.3), (2.32, 0.6, 0.18), (4.25, 0.35, 0.1), (6.63, 0.2, 0.06)]
    mix_into(out, scaled(damped_partials(410, int(0.5 * sr), sr, ring, attack=0.0005)), 0, 0.4)
    mix_into(out, scaled(damped_partials(432, int(0.3 * sr), sr, ring, attack=0.0005)),
             int(0.045 * sr), 0.18)
    return finish_sfx(out, fade_in=0.0005, fade_out=0.05, limit_db=5)


def kit_card_slot():
    """A card slid into a reader: a rising friction swish (band-passed noise moving
    from 2.2 to 4.2 kHz as more of the card rubs the slot), then the latch click."""
    sr = SFX_RATE
    rnd = random.Random(1007)
    dur = 0.42
    out = zeros(int(dur * sr))
    m = int(0.24 * sr)
    swish = swept(noise(m, rnd), "bp", lambda u: 2200 + 2000 * u, 2.0)
    flutter = smooth_random(rnd, 12)
    swish = shaped(swish, lambda u: (0.3 + 0.7 * u) * env_at(0.15, 0.1)(u) * (0.6 + 0.4 * flutter(u)))
    mix_into(out, scaled(swish), 0, 0.6)
    mix_into(out, metal_click(2800, rnd), int(0.245 * sr), 1.0)
    mix_into(out, knock(700, [(1, 1, 0.05), (2.5, 0.3, 0.02)], 0.08, rnd, click=0.0),
             int(0.247 * sr), 0.5)
    return finish_sfx(out, fade_out=0.03, limit_db=4)


def kit_magnifier():
    """A magnifying glass raised to the eye: a soft swish of the lens moving (noise
    swept 600 Hz to 2 kHz) and a glassy glint (high chime partials) as it focuses."""
    sr = SFX_RATE
    rnd = random.Random(1008)
    dur = 0.75
    n = int(dur * sr)
    out = zeros(n)
    m = int(0.3 * sr)
    swish = shaped(swept(noise(m, rnd), "bp", lambda u: 600 * (2000 / 600) ** u, 1.2),
                   env_at(0.5, 0.5))
    mix_into(out, scaled(swish), 0, 0.45)
    glint = [(1, 1, 0.35), (2.0, 0.3, 0.2), (2.76, 0.25, 0.12), (5.4, 0.1, 0.06)]
    mix_into(out, damped_partials(mtof(100), int(0.45 * sr), sr, glint), int(0.2 * sr), 0.5)
    mix_into(out, damped_partials(mtof(107), int(0.4 * sr), sr, glint), int(0.26 * sr), 0.3)
    out = reverb(out, sr, wet=0.35, size=0.6)
    return finish_sfx(trim(out, dur), fade_out=0.1)


def kit_wire_pick():
    """A bent wire worked in a keyhole: a thin scrape (grainy high noise), a few
    irregular metal ticks as it catches the pins, and a little twang of the wire."""
    sr = SFX_RATE
    rnd = random.Random(1009)
    dur = 0.55
    n = int(dur * sr)
    out = zeros(n)
    scrape = filtered(grains(n, rnd, lambda u: 2500 * (0.3 + math.sin(math.pi * u))), "hp", 3000, 0.7)
    flutter = smooth_random(rnd, 9)
    scrape = shaped(scrape, lambda u: env_at(0.1, 0.25)(u) * (0.35 + 0.65 * flutter(u)))
    mix_into(out, scaled(scrape), 0, 0.35)
    for t in (0.04, 0.13, 0.19, 0.3, 0.36):
        mix_into(out, metal_click(rnd.uniform(4000, 6000), rnd), int(t * sr), rnd.uniform(0.5, 0.9))
    twang = damped_partials(1320, int(0.15 * sr), sr, [(1, 1, 0.12), (2.08, 0.5, 0.07), (3.3, 0.3, 0.04)])
    mix_into(out, scaled(twang), int(0.38 * sr), 0.35)
    return finish_sfx(out, fade_out=0.04, limit_db=5)


def water_stream(dur, rnd, res_at, bubbles_per_s, amp_at, hiss=0.25):
    """A stream of water into a vessel: noise through the vessel's air resonance
    res_at(u) (Q 6: the pitch you hear), a little broadband splash hiss, and bubbles
    tuned around the resonance. The air column shortens as the vessel fills, so a
    rising res_at gives the familiar rising pitch."""
    sr = SFX_RATE
    n = int(dur * sr)
    src = noise(n, rnd)
    tone = scaled(swept(src, "bp", res_at, 6.0))
    body = scaled(swept(src, "bp", lambda u: res_at(u) * 0.5, 1.5))
    splash = scaled(filtered(noise(n, rnd), "hp", 2500, 0.7))
    out = [0.55 * a + 0.3 * b + hiss * c for a, b, c in zip(tone, body, splash)]
    t = 0.0
    while True:
        t += rnd.expovariate(bubbles_per_s)
        if t >= dur - 0.03:
            break
        u = t / dur
        f = res_at(u) * rnd.uniform(0.8, 1.7)
        b = bubble(f, 0.04, rnd.uniform(0.006, 0.014), rise=rnd.uniform(0.3, 0.8))
        mix_into(out, b, int(t * sr), rnd.uniform(0.25, 0.7))
    return shaped(out, amp_at)


def kit_water_fill():
    """A tap filling a cup: the tap's squeak-click, then a steady thin stream whose
    pitch rises as the cup fills (resonance 380 Hz → 1.5 kHz, following 1/length of
    the shrinking air column) with a bright splash hiss. Lasts 1 s, as long as the
    cups' effect view stays up."""
    sr = SFX_RATE
    rnd = random.Random(1010)
    dur = 1.0
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, metal_click(1900, rnd), 0, 0.4)
    flutter = smooth_random(rnd, 20)
    stream = water_stream(dur - 0.04, rnd, lambda u: 380.0 / (1.0 - 0.75 * u), 55,
                          lambda u: env_at(0.05, 0.1)(u) * (0.85 + 0.15 * flutter(u)), hiss=0.35)
    mix_into(out, scaled(stream), int(0.04 * sr), 1.0)
    return finish_sfx(out, fade_out=0.04)


def kit_water_pour():
    """Water poured from one cup into another: an opening glug, then a fuller, more
    bubbly stream than the tap's, its pitch rising as the cup fills (350 Hz →
    1.4 kHz), and two drips as the pour stops. Lasts 1 s, as long as the cups'
    effect view stays up."""
    sr = SFX_RATE
    rnd = random.Random(1011)
    dur = 1.0
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, scaled(bubble(240, 0.09, 0.025, rise=0.9)), 0, 0.5)
    flutter = smooth_random(rnd, 14)
    stream = water_stream(0.84, rnd, lambda u: 350.0 / (1.0 - 0.75 * u), 95,
                          lambda u: env_at(0.06, 0.16)(u) * (0.75 + 0.25 * flutter(u)), hiss=0.2)
    mix_into(out, scaled(stream), int(0.03 * sr), 1.0)
    for t, f in ((0.87, 1500), (0.93, 1750)):
        mix_into(out, scaled(bubble(f, 0.05, 0.008, rise=1.2)), int(t * sr), 0.35)
    return finish_sfx(out, fade_out=0.03)


def kit_water_drain():
    """A cup emptied down a drain: gurgling glugs (low bubbles every ~0.13 s, from
    260–420 Hz sinking by a third as the cup empties) over a swirling stream whose
    pitch falls as the air column lengthens, ending in a short slurp. Lasts 1 s, as
    long as the cups' effect view stays up."""
    sr = SFX_RATE
    rnd = random.Random(1012)
    dur = 1.0
    n = int(dur * sr)
    out = zeros(n)
    flutter = smooth_random(rnd, 16)
    stream = water_stream(0.82, rnd, lambda u: 1300.0 * (1.0 - 0.7 * u), 40,
                          lambda u: env_at(0.08, 0.2)(u) * (0.6 + 0.4 * flutter(u)), hiss=0.12)
    mix_into(out, scaled(stream), 0, 0.55)
    t = 0.03
    k = 0
    while t < 0.8:
        f = rnd.uniform(260, 420) * (1.0 - 0.45 * t)
        mix_into(out, scaled(bubble(f, 0.1, rnd.uniform(0.02, 0.035), rise=rnd.uniform(0.8, 1.4))),
                 int(t * sr), rnd.uniform(0.6, 1.0) * (1.0 if k % 2 == 0 else 0.75))
        t += rnd.uniform(0.09, 0.17)
        k += 1
    m = int(0.17 * sr)
    slurp = shaped(swept(noise(m, rnd), "bp", lambda u: 900 * (250 / 900) ** u, 3.0), env_at(0.2, 0.6))
    mix_into(out, scaled(slurp), int(0.8 * sr), 0.6)
    return finish_sfx(out, fade_out=0.03)


# --- Doors, lids and passages -----------------------------------------------


FLOORBOARD = [(1.0, 0.6, 0.15), (2.3, 1.0, 0.1), (3.9, 0.6, 0.07), (6.1, 0.3, 0.05),
              (9.2, 0.15, 0.03)]


def kit_footsteps():
    """Four steps on a wooden floor, left-right, 0.36 s apart: each a heel "tok" (a
    floorboard's partials on 120 Hz, strongest around 280-470 Hz so small speakers
    carry it, with a dull contact at 1.1 kHz) and a softer toe contact 60 ms later;
    the third board gives a little creak. A small room reverb joins the steps."""
    sr = SFX_RATE
    rnd = random.Random(1013)
    dur = 1.45
    out = zeros(int(dur * sr))
    for k in range(4):
        t = 0.02 + 0.36 * k + rnd.uniform(-0.015, 0.015)
        side = 1.0 if k % 2 == 0 else 0.8
        f = 120 * rnd.uniform(0.92, 1.08)
        heel = knock(f, FLOORBOARD, 0.22, rnd, click=0.6, click_freq=1100, click_q=0.9,
                     click_decay=0.003)
        mix_into(out, heel, int(t * sr), side)
        toe = knock(f * 1.5, FLOORBOARD, 0.15, rnd, click=0.6, click_freq=1600, click_q=0.9,
                    click_decay=0.002)
        mix_into(out, toe, int((t + 0.06) * sr), 0.45 * side)
        if k == 2:
            squeak = creak(0.16, rnd, lambda u: 120 + 80 * u, lambda u: math.sin(math.pi * u),
                           [(700, 6.0, 1.0), (1500, 5.0, 0.5)])
            mix_into(out, squeak, int((t + 0.04) * sr), 0.2)
    out = reverb(out, sr, wet=0.3, size=0.5)
    return finish_sfx(trim(out, dur), fade_out=0.04, limit_db=6)


def kit_wood_open():
    """A wooden door or lid opens: the catch lets go with a small wooden knock, then
    the hinge creaks (stick-slip rate rising 70 → 170 per second through wood
    resonances at 520 Hz and 1.3 kHz) and dies away."""
    sr = SFX_RATE
    rnd = random.Random(1014)
    dur = 0.8
    out = zeros(int(dur * sr))
    mix_into(out, wood_knock(310, rnd, 0.15, click=0.5), 0, 0.55)
    hinge = creak(0.6, rnd, lambda u: 70 + 100 * math.sin(0.5 * math.pi * u),
                  lambda u: math.sin(math.pi * u) ** 0.8,
                  [(520, 7.0, 1.0), (1300, 6.0, 0.6), (2600, 5.0, 0.2)])
    mix_into(out, hinge, int(0.08 * sr), 0.7)
    air = shaped(filtered(noise(int(0.6 * sr), rnd), "lp", 700), env_at(0.5, 0.5))
    mix_into(out, scaled(air), int(0.1 * sr), 0.08)
    return finish_sfx(out, fade_out=0.05)


def kit_wood_close():
    """A wooden door or lid closes: a short hinge creak, then the clap of wood on wood
    (a 130 Hz body with a dull 800 Hz contact) and a small rattle of it settling."""
    sr = SFX_RATE
    rnd = random.Random(1015)
    dur = 0.6
    out = zeros(int(dur * sr))
    hinge = creak(0.22, rnd, lambda u: 150 - 60 * u, lambda u: math.sin(math.pi * u),
                  [(560, 7.0, 1.0), (1350, 6.0, 0.5)])
    mix_into(out, hinge, 0, 0.25)
    t = int(0.2 * sr)
    mix_into(out, wood_knock(130, rnd, 0.35, click=0.55), t, 1.0)
    mix_into(out, wood_knock(250, rnd, 0.12, click=0.4), t + int(0.035 * sr), 0.3)
    mix_into(out, wood_knock(270, rnd, 0.1, click=0.4), t + int(0.058 * sr), 0.15)
    return finish_sfx(out, fade_out=0.05, limit_db=6)


def kit_door_open():
    """A heavy door: the handle and bolt click back (two metal clicks and a low
    knock), then the door swings on a slow, deep creak (35 → 95 pulses per second
    through 300 Hz, 750 Hz and 1.6 kHz) with the rush of air it pushes."""
    sr = SFX_RATE
    rnd = random.Random(1016)
    dur = 1.4
    out = zeros(int(dur * sr))
    mix_into(out, metal_click(1800, rnd), 0, 0.3)
    mix_into(out, metal_click(1350, rnd), int(0.09 * sr), 0.35)
    mix_into(out, wood_knock(120, rnd, 0.2, click=0.3), int(0.09 * sr), 0.3)
    hinge = creak(1.05, rnd, lambda u: 35 + 60 * math.sin(math.pi * min(1.0, u * 0.7)) ** 1.2,
                  lambda u: math.sin(math.pi * u) ** 0.7,
                  [(300, 6.0, 1.0), (750, 6.0, 0.7), (1600, 5.0, 0.3)], ring=8.0)
    mix_into(out, hinge, int(0.2 * sr), 1.0)
    air = shaped(filtered(noise(int(1.0 * sr), rnd), "lp", 350), env_at(0.5, 0.5))
    mix_into(out, scaled(air), int(0.3 * sr), 0.15)
    out = reverb(out, sr, wet=0.3, size=0.9)
    return finish_sfx(trim(out, dur), fade_out=0.1, limit_db=6)


def kit_door_locked():
    """A door handle tried against a lock: three rattles 0.1 s apart, each a metal
    clack of the handle (2.1 and 3.4 kHz) and a dull thunk of the door in its frame,
    the last one weaker."""
    sr = SFX_RATE
    rnd = random.Random(1017)
    out = zeros(int(0.5 * sr))
    for k, (t, g) in enumerate(((0.0, 1.0), (0.105, 0.85), (0.21, 0.9), (0.31, 0.5))):
        t += rnd.uniform(-0.006, 0.006)
        mix_into(out, metal_click(2100 + 120 * k, rnd), int(t * sr), 0.7 * g)
        mix_into(out, metal_click(3400 - 90 * k, rnd), int((t + 0.004) * sr), 0.35 * g)
        mix_into(out, wood_knock(115, rnd, 0.12, click=0.4), int((t + 0.008) * sr), 0.8 * g)
    return finish_sfx(out, fade_out=0.04, limit_db=5)


def kit_box_open():
    """Cardboard flaps opened: two flaps, each a soft whump (noise at 500 Hz, low Q,
    with a hollow 180 Hz body) after a short crinkle of the board bending."""
    sr = SFX_RATE
    rnd = random.Random(1018)
    dur = 0.62
    out = zeros(int(dur * sr))
    for t, g in ((0.02, 1.0), (0.3, 0.85)):
        m = int(0.16 * sr)
        crinkle = filtered(grains(m, rnd, lambda u: 1800), "bp", 3000, 0.8)
        crinkle = shaped(crinkle, env_at(0.5, 0.5))
        mix_into(out, scaled(crinkle), int(t * sr), 0.3 * g)
        w = int(0.2 * sr)
        whump = [v * (1 - math.exp(-i / (0.008 * sr))) * math.exp(-i / (0.045 * sr))
                 for i, v in enumerate(noise(w, rnd))]
        whump = filtered(whump, "bp", 500, 0.9)
        mix_into(out, scaled(whump), int((t + 0.09) * sr), 0.9 * g)
        mix_into(out, knock(180, [(1, 1, 0.08), (2.2, 0.4, 0.04)], 0.15, rnd, click=0.0),
                 int((t + 0.095) * sr), 0.35 * g)
    return finish_sfx(out, fade_out=0.04, limit_db=3)


def kit_paper_tear():
    """Paper or canvas torn: a dense crackle of breaking fibres (random grains at
    1.5–4 thousand a second through a 3.5 kHz band and a softer 900 Hz body) under
    a fluttering envelope, speeding up into the final rip."""
    sr = SFX_RATE
    rnd = random.Random(1019)
    dur = 0.6
    n = int(dur * sr)
    flutter = smooth_random(rnd, 10)
    g = grains(n, rnd, lambda u: 1500 + 2500 * u * (0.6 + 0.4 * flutter(u)))
    hi = scaled(filtered(g, "bp", 3500, 0.8))
    body = scaled(filtered(g, "bp", 900, 1.2))
    tear = [a + 0.5 * b for a, b in zip(hi, body)]
    rough = smooth_random(rnd, 40)
    tear = shaped(tear, lambda u: env_at(0.06, 0.12)(u) * (0.4 + 0.6 * u) * (0.5 + 0.5 * rough(u)))
    return finish_sfx(tear, fade_out=0.03, limit_db=4)


KIT = {
    "sfx_key_press": kit_key_press,
    "sfx_wheel_turn": kit_wheel_turn,
    "sfx_lamp_on": kit_lamp_on,
    "sfx_chalk_puff": kit_chalk_puff,
    "sfx_tile_place": kit_tile_place,
    "sfx_iron_place": kit_iron_place,
    "sfx_card_slot": kit_card_slot,
    "sfx_magnifier": kit_magnifier,
    "sfx_wire_pick": kit_wire_pick,
    "sfx_water_fill": kit_water_fill,
    "sfx_water_pour": kit_water_pour,
    "sfx_water_drain": kit_water_drain,
    "sfx_footsteps": kit_footsteps,
    "sfx_wood_open": kit_wood_open,
    "sfx_wood_close": kit_wood_close,
    "sfx_door_open": kit_door_open,
    "sfx_door_locked": kit_door_locked,
    "sfx_box_open": kit_box_open,
    "sfx_paper_tear": kit_paper_tear,
}


# --- Furniture, containers and books ----------------------------------------


def slide_rumble(seconds, rnd, centre, bumps_per_s, amp_at, q=1.1):
    """Something sliding on wood (a drawer on its runners, a door on its track): a
    low friction rumble (noise around `centre`) roughened by small bumps."""
    sr = SFX_RATE
    n = int(seconds * sr)
    rub = scaled(filtered(noise(n, rnd), "bp", centre, q))
    grit = scaled(filtered(grains(n, rnd, lambda u: bumps_per_s), "bp", centre * 2.5, 1.5))
    flutter = smooth_random(rnd, max(2, int(seconds * 25)))
    return shaped([a + 0.5 * b for a, b in zip(rub, grit)],
                  lambda u: amp_at(u) * (0.6 + 0.4 * flutter(u)))


def kit_drawer_open():
    """A drawer pulled out: a small knock as it comes free, a wooden rumble on its
    runners (noise around 420 Hz with gritty bumps) that speeds up and then eases,
    and a soft thud at the stop."""
    sr = SFX_RATE
    rnd = random.Random(1020)
    dur = 0.7
    out = zeros(int(dur * sr))
    mix_into(out, wood_knock(260, rnd, 0.1, click=0.4), 0, 0.5)
    rumble = slide_rumble(0.5, rnd, 420, 900, lambda u: env_at(0.15, 0.3)(u) * (0.6 + 0.4 * u))
    mix_into(out, scaled(rumble), int(0.03 * sr), 0.8)
    mix_into(out, wood_knock(150, rnd, 0.15, click=0.5), int(0.53 * sr), 0.7)
    return finish_sfx(out, fade_out=0.04, limit_db=3)


def kit_drawer_close():
    """A drawer pushed in: a shorter, quicker rumble on its runners, then the bump of
    the front against the frame (a 140 Hz wooden body)."""
    sr = SFX_RATE
    rnd = random.Random(1021)
    dur = 0.55
    out = zeros(int(dur * sr))
    rumble = slide_rumble(0.3, rnd, 460, 1100, lambda u: env_at(0.2, 0.15)(u) * (0.5 + 0.5 * u))
    mix_into(out, scaled(rumble), 0, 0.7)
    mix_into(out, wood_knock(140, rnd, 0.25, click=0.55), int(0.29 * sr), 1.0)
    mix_into(out, wood_knock(260, rnd, 0.08, click=0.3), int(0.318 * sr), 0.25)
    return finish_sfx(out, fade_out=0.04, limit_db=5)


def kit_page():
    """A book opened and leafed: the cover's soft thump, then three page flips, each
    a quick flutter of air and paper (noise swept down from 3 kHz, with crinkle
    grains) 0.2 s apart."""
    sr = SFX_RATE
    rnd = random.Random(1022)
    dur = 0.85
    out = zeros(int(dur * sr))
    mix_into(out, knock(190, [(1, 1, 0.06), (2.4, 0.4, 0.03)], 0.1, rnd, click=0.4,
                        click_freq=900, click_q=0.7, click_decay=0.004), 0, 0.6)
    for k, t in enumerate((0.12, 0.33, 0.55)):
        m = int(0.17 * sr)
        flip = swept(noise(m, rnd), "bp", lambda u: 3000 * (900 / 3000) ** u, 0.9)
        flap = smooth_random(rnd, 6)
        flip = shaped(flip, lambda u: math.sin(math.pi * u) ** 1.5 * (0.5 + 0.5 * flap(u)))
        crinkle = filtered(grains(m, rnd, lambda u: 900 * math.sin(math.pi * u)), "hp", 2500, 0.7)
        mix_into(out, scaled(flip), int(t * sr), 0.9 - 0.15 * k)
        mix_into(out, scaled(crinkle), int(t * sr), 0.3)
    return finish_sfx(out, fade_out=0.04, limit_db=2)


def kit_book_shut():
    """A book snapped shut: the rush of air pushed out between the covers, then the
    slap of the boards (a broadband crack over a 170 Hz papery body)."""
    sr = SFX_RATE
    rnd = random.Random(1023)
    dur = 0.35
    out = zeros(int(dur * sr))
    m = int(0.07 * sr)
    rush = shaped(swept(noise(m, rnd), "bp", lambda u: 800 + 1800 * u, 0.8), lambda u: u ** 2)
    mix_into(out, scaled(rush), 0, 0.35)
    slap = knock(170, [(1, 1, 0.12), (2.5, 0.6, 0.08), (4.1, 0.3, 0.05)], 0.25, rnd, click=1.0,
                 click_freq=1800, click_q=0.6, click_decay=0.0025)
    mix_into(out, slap, m, 1.0)
    return finish_sfx(out, fade_out=0.04, limit_db=8)


def kit_rustle():
    """Cloth or paper moved: a bed of soft high noise (1.5–6 kHz) broken into small
    crinkles by random grains, under a wavering envelope."""
    sr = SFX_RATE
    rnd = random.Random(1024)
    dur = 0.6
    n = int(dur * sr)
    wave_at = smooth_random(rnd, 8)
    bed = shaped(filtered(filtered(noise(n, rnd), "hp", 1500, 0.7), "lp", 6000, 0.7),
                 lambda u: 0.3 + 0.7 * wave_at(u))
    crinkle = filtered(grains(n, rnd, lambda u: 600 + 1500 * wave_at(u)), "bp", 3200, 0.9)
    out = [0.5 * a + b for a, b in zip(scaled(bed), scaled(crinkle))]
    out = shaped(out, env_at(0.15, 0.3))
    return finish_sfx(out, fade_out=0.04, limit_db=3)


def kit_place():
    """A small object set down on a wooden surface: a soft tock (a 240 Hz body with a
    dull contact) and the tiny second contact of it settling."""
    sr = SFX_RATE
    rnd = random.Random(1025)
    out = zeros(int(0.22 * sr))
    mix_into(out, wood_knock(240, rnd, 0.18, click=0.45), 0, 1.0)
    mix_into(out, wood_knock(330, rnd, 0.08, click=0.4), int(0.028 * sr), 0.3)
    return finish_sfx(out, fade_in=0.0005, fade_out=0.03, limit_db=5)



# --- Breaking ---------------------------------------------------------------


def shards(out, rnd, t0, t1, count, f_lo, f_hi, decay_lo, decay_hi, gain, start_gain=1.0):
    """Scatters `count` falling pieces between t0 and t1 (denser at the start): each a
    short ring of a random small piece's inharmonic partials."""
    sr = SFX_RATE
    for _ in range(count):
        u = rnd.random() ** 2
        t = t0 + (t1 - t0) * u
        f = math.exp(rnd.uniform(math.log(f_lo), math.log(f_hi)))
        d = rnd.uniform(decay_lo, decay_hi)
        piece = damped_partials(f, int(min(0.25, d * 1.2 + 0.01) * sr), sr,
                                [(1, 1, d), (1.58, 0.6, d * 0.7), (2.37, 0.4, d * 0.5)],
                                attack=0.0002)
        g = gain * rnd.uniform(0.3, 1.0) * (start_gain + (1 - start_gain) * u) * (1 - 0.6 * u)
        mix_into(out, scaled(piece), int(t * sr), g)


def kit_ceramic_break():
    """Porcelain shattering: the crack of the impact (a hard broadband burst over a
    dull 200 Hz thud), the bright ring of the breaking body (2–5 kHz), and forty
    shards tinkling down over the next second."""
    sr = SFX_RATE
    rnd = random.Random(1026)
    dur = 1.3
    out = zeros(int(dur * sr))
    mix_into(out, scaled(filtered(burst(0.06, rnd, 0.008), "hp", 1200, 0.7)), 0, 1.0)
    mix_into(out, wood_knock(200, rnd, 0.15, click=0.0), 0, 0.5)
    ring = [(1, 1, 0.25), (1.41, 0.7, 0.2), (2.13, 0.5, 0.14), (2.9, 0.35, 0.1)]
    mix_into(out, scaled(damped_partials(2100, int(0.35 * sr), sr, ring, attack=0.0003)), 0, 0.45)
    shards(out, rnd, 0.02, 1.0, 40, 2200, 7000, 0.02, 0.09, 0.55)
    out = reverb(out, sr, wet=0.25, size=0.7)
    return finish_sfx(trim(out, dur), fade_out=0.1, limit_db=6)


def kit_glass_break():
    """Glass shattering: a sharp crack (a bright noise burst above 2 kHz), the
    glittering ring of a pane (partials up to 9 kHz) and fifty thin shards,
    brighter and longer-ringing than porcelain, sprinkling down."""
    sr = SFX_RATE
    rnd = random.Random(1027)
    dur = 1.4
    out = zeros(int(dur * sr))
    mix_into(out, scaled(filtered(burst(0.08, rnd, 0.012), "hp", 2200, 0.7)), 0, 1.0)
    ring = [(1, 1, 0.4), (1.52, 0.7, 0.3), (2.46, 0.5, 0.22), (3.4, 0.3, 0.15)]
    mix_into(out, scaled(damped_partials(2700, int(0.5 * sr), sr, ring, attack=0.0003)), 0, 0.4)
    shards(out, rnd, 0.01, 1.15, 50, 3000, 9500, 0.04, 0.16, 0.5)
    out = reverb(out, sr, wet=0.3, size=0.8)
    return finish_sfx(trim(out, dur), fade_out=0.12, limit_db=4)


def kit_brick_break():
    """Brick or plaster crumbling: a heavy crack (low thud at 90 Hz and a gritty
    burst), a crumbling patter of grit (grains through 1.2 kHz, thinning out) and
    chunks landing with dull knocks at random."""
    sr = SFX_RATE
    rnd = random.Random(1028)
    dur = 1.3
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, knock(90, [(1, 1, 0.2), (2.2, 0.6, 0.12), (3.7, 0.3, 0.07)], 0.4, rnd,
                        click=0.9, click_freq=1500, click_q=0.6, click_decay=0.01), 0, 1.0)
    grit = grains(n, rnd, lambda u: 3500 * math.exp(-u * 3.5))
    grit = filtered(filtered(grit, "bp", 1200, 0.7), "lp", 4000, 0.7)
    mix_into(out, scaled(shaped(grit, env_at(0.02, 0.3))), 0, 0.45)
    for _ in range(14):
        t = 0.05 + 0.95 * rnd.random() ** 1.5
        mix_into(out, wood_knock(rnd.uniform(140, 420), rnd, 0.12, click=0.6),
                 int(t * sr), rnd.uniform(0.2, 0.55) * (1.2 - t))
    out = reverb(out, sr, wet=0.25, size=0.8)
    return finish_sfx(trim(out, dur), fade_out=0.12, limit_db=5)


def kit_wood_break():
    """Boards splintering: a loud snap, then a crackle of fibres tearing (dense grains
    through wooden resonances at 700 Hz and 1.8 kHz, rate falling), two more cracks
    and the broken pieces knocking down."""
    sr = SFX_RATE
    rnd = random.Random(1029)
    dur = 1.1
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, knock(160, WOOD_BODY, 0.3, rnd, click=1.0, click_freq=2200, click_q=0.6,
                        click_decay=0.004), 0, 1.0)
    fib = grains(int(0.55 * sr), rnd, lambda u: 2500 * (1 - u) + 150)
    fib = [a + 0.6 * b for a, b in zip(filtered(fib, "bp", 700, 2.0), filtered(fib, "bp", 1800, 2.0))]
    mix_into(out, scaled(shaped(fib, env_at(0.05, 0.4))), int(0.02 * sr), 0.9)
    for t, f in ((0.17, 230), (0.33, 190)):
        mix_into(out, knock(f, WOOD_BODY, 0.2, rnd, click=1.0, click_freq=2000, click_q=0.7,
                            click_decay=0.003), int(t * sr), 0.6)
    for t in (0.55, 0.68, 0.76):
        mix_into(out, wood_knock(rnd.uniform(150, 300), rnd, 0.15, click=0.5), int(t * sr),
                 rnd.uniform(0.3, 0.5))
    out = reverb(out, sr, wet=0.25, size=0.7)
    return finish_sfx(trim(out, dur), fade_out=0.1, limit_db=7)



# --- Locks, keys and metal --------------------------------------------------


def kit_key_turn():
    """A small key turned: it slides in with a short scrape, the wards click once
    lightly, and the bolt throws with a firmer, lower click."""
    sr = SFX_RATE
    rnd = random.Random(1030)
    dur = 0.45
    out = zeros(int(dur * sr))
    m = int(0.1 * sr)
    scrape = shaped(filtered(grains(m, rnd, lambda u: 3000), "hp", 2500, 0.7), env_at(0.3, 0.4))
    mix_into(out, scaled(scrape), 0, 0.3)
    mix_into(out, metal_click(3600, rnd), int(0.1 * sr), 0.5)
    mix_into(out, metal_click(2300, rnd), int(0.24 * sr), 1.0)
    mix_into(out, knock(600, [(1, 1, 0.1), (2.3, 0.5, 0.06), (3.9, 0.3, 0.04)], 0.14, rnd,
                        click=0.0), int(0.242 * sr), 0.9)
    return finish_sfx(out, fade_out=0.04, limit_db=8)


def kit_lock_rattle():
    """A small padlock jiggled but locked: four quick, light metal clinks of the
    shackle in its body (3–4.5 kHz), uneven in time and strength."""
    sr = SFX_RATE
    rnd = random.Random(1031)
    out = zeros(int(0.36 * sr))
    for t, g in ((0.0, 1.0), (0.07, 0.7), (0.13, 0.9), (0.21, 0.55)):
        t += rnd.uniform(-0.006, 0.006)
        mix_into(out, metal_click(rnd.uniform(3000, 4500), rnd), int(t * sr), g)
        mix_into(out, metal_click(rnd.uniform(1800, 2400), rnd), int((t + 0.006) * sr), 0.4 * g)
        mix_into(out, knock(900, [(1, 1, 0.06), (2.4, 0.5, 0.04)], 0.07, rnd, click=0.0),
                 int((t + 0.002) * sr), 0.5 * g)
    return finish_sfx(out, fade_out=0.03, limit_db=7)


def kit_buzz_locked():
    """A short denial buzz: a rough 120 Hz electric buzz (a band-limited sawtooth
    with a slight beat from a detuned twin) that starts and stops crisply."""
    sr = SFX_RATE
    dur = 0.4
    n = int(dur * sr)
    env = env_adsr(n, sr, 0.006, 0.05, 0.85, 0.03)
    saw = [1.0 / k for k in range(1, 40)]
    a = table_osc(120.0, n, sr, saw, env=env)
    b = table_osc(121.8, n, sr, saw, env=env, phase=0.3)
    out = filtered([x + 0.7 * y for x, y in zip(a, b)], "lp", 2800, 0.8)
    out = filtered(out, "hp", 180, 0.7)
    return finish_sfx(out, fade_out=0.02)


def beep_tone(seconds, freq=880.0):
    """The jukebox's beep voice: a soft square-ish tone (odd harmonics) with a short
    attack, a small accent and a steady level, so long and short beeps match."""
    sr = SFX_RATE
    n = int(seconds * sr)
    env = env_adsr(n, sr, 0.004, 0.05, 0.55, 0.02)
    tone = table_osc(freq, n, sr, [1, 0, 0.25, 0, 0.1, 0, 0.04], env=env)
    return filtered(tone, "lp", 4500, 0.7)


def kit_beep_long():
    """A long beep (0.8 s) of the jukebox voice: 880 Hz, steady."""
    return finish_sfx(beep_tone(0.8), fade_out=0.02, max_loud_db=-12.0)


def kit_beep_short():
    """A short beep (0.15 s) of the same voice."""
    return finish_sfx(beep_tone(0.15), fade_out=0.02, max_loud_db=-12.0)


def kit_clank():
    """A pipe fitted into place: the hollow clank of a metal tube (the free-tube
    partials 1, 2.76, 5.4, 8.9 of 520 Hz, ringing ~0.4 s) and a lighter clink as the
    joint seats."""
    sr = SFX_RATE
    rnd = random.Random(1032)
    dur = 0.6
    out = zeros(int(dur * sr))
    pipe = [(1, 1, 0.45), (2.76, 0.7, 0.3), (5.4, 0.35, 0.15), (8.9, 0.15, 0.08)]
    mix_into(out, knock(520, pipe, 0.55, rnd, click=0.5, click_freq=3000, click_q=1.0), 0, 1.0)
    mix_into(out, knock(560, pipe, 0.4, rnd, click=0.5, click_freq=3500, click_q=1.0),
             int(0.12 * sr), 0.45)
    return finish_sfx(out, fade_out=0.08, limit_db=4)


def kit_valve():
    """A valve screwed on: three short turns of metal thread (a squeaky stick-slip at
    1.9 kHz over grainy friction), each ending in a ratchet tick, then a tight
    final click."""
    sr = SFX_RATE
    rnd = random.Random(1033)
    dur = 1.0
    out = zeros(int(dur * sr))
    for t in (0.0, 0.28, 0.56):
        turn = creak(0.2, rnd, lambda u: 260 + 140 * u, lambda u: math.sin(math.pi * u),
                     [(1900, 8.0, 1.0), (3700, 6.0, 0.4)], ring=4.0)
        mix_into(out, turn, int(t * sr), 0.55)
        fr = shaped(filtered(grains(int(0.2 * sr), rnd, lambda u: 2500), "bp", 5000, 1.0),
                    env_at(0.3, 0.3))
        mix_into(out, scaled(fr), int(t * sr), 0.15)
        mix_into(out, metal_click(3200, rnd), int((t + 0.21) * sr), 0.45)
    mix_into(out, metal_click(2200, rnd), int(0.84 * sr), 1.0)
    mix_into(out, knock(480, [(1, 1, 0.1), (2.7, 0.4, 0.05)], 0.12, rnd, click=0.0),
             int(0.842 * sr), 0.4)
    return finish_sfx(out, fade_out=0.04, limit_db=4)


def kit_metal_open():
    """A metal door creaking open: the latch clacks, then a rusty, high creak (a
    stick-slip train through narrow metallic resonances at 950 Hz, 2.3 kHz and
    3.9 kHz) that wavers in pitch, with a faint hollow ring of the door leaf."""
    sr = SFX_RATE
    rnd = random.Random(1034)
    dur = 1.3
    out = zeros(int(dur * sr))
    mix_into(out, metal_click(1600, rnd), 0, 0.4)
    wobble = smooth_random(rnd, 7)
    hinge = creak(1.0, rnd, lambda u: 90 + 110 * math.sin(math.pi * u) + 40 * wobble(u),
                  lambda u: math.sin(math.pi * u) ** 0.6,
                  [(950, 12.0, 1.0), (2300, 10.0, 0.6), (3900, 9.0, 0.25)], ring=5.0)
    mix_into(out, hinge, int(0.12 * sr), 1.0)
    leaf = [(1, 1, 0.8), (1.59, 0.6, 0.6), (2.14, 0.4, 0.4)]
    mix_into(out, scaled(damped_partials(180, int(1.0 * sr), sr, leaf)), int(0.02 * sr), 0.12)
    out = reverb(out, sr, wet=0.3, size=0.9)
    return finish_sfx(trim(out, dur), fade_out=0.1, limit_db=4)


def kit_metal_close():
    """A metal door clanging shut: a short swing squeak, the clang of the leaf (plate
    partials 1, 1.59, 2.14, 2.65, 3.16 … of 190 Hz ringing ~0.8 s over a hard impact)
    and the latch snapping home."""
    sr = SFX_RATE
    rnd = random.Random(1035)
    dur = 1.2
    out = zeros(int(dur * sr))
    swing = creak(0.2, rnd, lambda u: 180 - 60 * u, lambda u: math.sin(math.pi * u),
                  [(1000, 12.0, 1.0), (2400, 10.0, 0.5)], ring=5.0)
    mix_into(out, swing, 0, 0.25)
    t = int(0.18 * sr)
    plate = [(1, 1, 0.9), (1.59, 0.9, 0.8), (2.14, 0.8, 0.7), (2.65, 0.7, 0.6), (3.16, 0.6, 0.5),
             (4.3, 0.45, 0.35), (6.1, 0.3, 0.25), (8.2, 0.2, 0.15)]
    mix_into(out, knock(190, plate, 1.0, rnd, click=0.8, click_freq=1800, click_q=0.6,
                        click_decay=0.004), t, 1.0)
    mix_into(out, metal_click(2500, rnd), t + int(0.03 * sr), 0.6)
    out = reverb(out, sr, wet=0.35, size=0.9)
    return finish_sfx(trim(out, dur), fade_out=0.15, limit_db=5)


def kit_slide_door():
    """A sliding door opening: the wheels roll along the track (a low rumble at
    180 Hz with a periodic bump every 70 ms), the panel's air whoosh, and a soft
    bump against the stop."""
    sr = SFX_RATE
    rnd = random.Random(1036)
    dur = 1.2
    out = zeros(int(dur * sr))
    m = int(0.95 * sr)
    roll = slide_rumble(0.95, rnd, 180, 500, lambda u: env_at(0.15, 0.2)(u), q=0.9)
    roll = [v * (0.75 + 0.25 * math.cos(TWO_PI * i / (0.07 * sr))) for i, v in enumerate(roll)]
    mix_into(out, scaled(roll), 0, 0.8)
    air = shaped(swept(noise(m, rnd), "bp", lambda u: 400 + 600 * math.sin(math.pi * u), 0.7),
                 env_at(0.4, 0.5))
    mix_into(out, scaled(air), 0, 0.25)
    mix_into(out, wood_knock(120, rnd, 0.2, click=0.4), int(0.95 * sr), 0.7)
    return finish_sfx(out, fade_out=0.06, limit_db=3)


# --- Kitchen and machines ---------------------------------------------------


def kit_fridge_open():
    """A fridge door unsealed: the rubber seal lets go with a sticky crackle and a
    suction pop (a short low tone falling from 320 to 140 Hz), then the bottles in
    the door clink softly."""
    sr = SFX_RATE
    rnd = random.Random(1037)
    dur = 0.6
    out = zeros(int(dur * sr))
    m = int(0.06 * sr)
    sticky = filtered(grains(m, rnd, lambda u: 1500), "bp", 1600, 0.9)
    mix_into(out, scaled(sticky), 0, 0.3)
    k = int(0.12 * sr)
    pop = zeros(k)
    ph = 0.0
    for i in range(k):
        t = i / sr
        ph += TWO_PI * (140 + 180 * math.exp(-t / 0.015)) / sr
        pop[i] = math.sin(ph) * math.exp(-t / 0.03) * min(1.0, i / (0.002 * sr))
    mix_into(out, tail_fade(pop, sr), int(0.05 * sr), 1.0)
    air = shaped(filtered(noise(int(0.2 * sr), rnd), "lp", 900), lambda u: math.exp(-u * 4))
    mix_into(out, scaled(air), int(0.05 * sr), 0.25)
    for t in (0.22, 0.27):
        mix_into(out, scaled(damped_partials(rnd.uniform(2400, 3000), int(0.2 * sr), sr,
                                             [(1, 1, 0.15), (2.7, 0.3, 0.06)], attack=0.0003)),
                 int(t * sr), 0.18)
    return finish_sfx(out, fade_out=0.05, limit_db=3)


def kit_fridge_close():
    """A fridge door thudding shut: a heavy, muffled thud (95 Hz body, contact
    low-passed) with the seal's soft slap and a rattle of bottles."""
    sr = SFX_RATE
    rnd = random.Random(1038)
    dur = 0.55
    out = zeros(int(dur * sr))
    thud = knock(95, [(1, 1, 0.22), (1.9, 0.8, 0.15), (3.1, 0.5, 0.09)], 0.35, rnd, click=0.6,
                 click_freq=600, click_q=0.6, click_decay=0.006)
    mix_into(out, thud, 0, 1.0)
    slap = filtered(burst(0.04, rnd, 0.008), "bp", 1100, 0.8)
    mix_into(out, scaled(slap), 0, 0.3)
    for t in (0.03, 0.06, 0.1):
        mix_into(out, scaled(damped_partials(rnd.uniform(2300, 3200), int(0.15 * sr), sr,
                                             [(1, 1, 0.1), (2.7, 0.3, 0.05)], attack=0.0003)),
                 int(t * sr), rnd.uniform(0.1, 0.2))
    return finish_sfx(out, fade_out=0.05, limit_db=8)


def kit_ice_maker():
    """An ice maker at work: its motor rumbles (a 60 Hz buzz with harmonics over low
    noise), then a handful of ice cubes clatter out, hard little knocks at
    1.5–3.5 kHz bouncing on each other."""
    sr = SFX_RATE
    rnd = random.Random(1039)
    dur = 1.45
    n = int(dur * sr)
    out = zeros(n)
    mn = int(1.3 * sr)
    env = env_adsr(mn, sr, 0.12, 0.1, 0.9, 0.35)
    motor = table_osc(60.0, mn, sr, [1, 0.8, 0.6, 0.5, 0.35, 0.25, 0.15, 0.1], env=env)
    motor = filtered(motor, "hp", 110, 0.7)
    rumble = [v * e for v, e in zip(filtered(noise(mn, rnd), "lp", 300), env)]
    mix_into(out, scaled([a + 0.6 * b for a, b in zip(scaled(motor), scaled(rumble))]), 0, 0.35)
    t = 0.45
    while t < 1.25:
        f = rnd.uniform(1500, 3500)
        cube = knock(f, [(1, 1, 0.035), (1.47, 0.6, 0.025), (2.3, 0.3, 0.015)], 0.06, rnd,
                     click=0.6, click_freq=f * 1.3)
        mix_into(out, cube, int(t * sr), rnd.uniform(0.35, 0.9) * (1.3 - 0.6 * (t - 0.45)))
        t += rnd.expovariate(22)
    return finish_sfx(out, fade_out=0.08, limit_db=4)


def kit_press_hiss():
    """A hydraulic press: a rising hiss of pressure (high noise, swelling over
    0.7 s) ending in the pop of what it crushes (a low thump and a crack), then the
    hiss dies away as the valve vents."""
    sr = SFX_RATE
    rnd = random.Random(1040)
    dur = 1.3
    n = int(dur * sr)
    out = zeros(n)
    hiss = swept(noise(n, rnd), "bp", lambda u: 2500 + 2500 * min(1.0, u * 1.6), 0.8)
    hiss = shaped(hiss, lambda u: (u / 0.55) ** 1.5 if u < 0.55 else math.exp(-(u - 0.55) * 7))
    mix_into(out, scaled(hiss), 0, 0.45)
    t = int(0.72 * sr)
    mix_into(out, knock(110, [(1, 1, 0.12), (2.2, 0.5, 0.06)], 0.25, rnd, click=1.0,
                        click_freq=1500, click_q=0.6, click_decay=0.004), t, 1.0)
    return finish_sfx(out, fade_out=0.08, limit_db=5)



# --- Air, fire and balance --------------------------------------------------


def kit_air_whoosh():
    """A message capsule shot through a pneumatic tube: the hatch thunks, air rushes
    (noise whose band climbs from 300 Hz to 2.5 kHz and falls away as the capsule
    speeds off), the capsule rattles in the tube, and a far-off thump as it lands."""
    sr = SFX_RATE
    rnd = random.Random(1041)
    dur = 1.35
    n = int(dur * sr)
    out = zeros(n)
    mix_into(out, wood_knock(140, rnd, 0.15, click=0.5), 0, 0.5)
    m = int(1.05 * sr)
    rush = swept(noise(m, rnd), "bp",
                 lambda u: 300 + 2200 * math.sin(math.pi * min(1.0, u * 1.1)) ** 1.2, 1.1)
    rush = shaped(rush, lambda u: math.sin(math.pi * u) ** 1.2)
    mix_into(out, scaled(rush), int(0.05 * sr), 1.0)
    t = 0.15
    while t < 0.85:
        mix_into(out, metal_click(rnd.uniform(1200, 1900), rnd), int(t * sr),
                 0.25 * math.sin(math.pi * (t - 0.15) / 0.7))
        t += rnd.uniform(0.03, 0.06)
    mix_into(out, wood_knock(110, rnd, 0.2, click=0.2), int(1.12 * sr), 0.3)
    out = reverb(out, sr, wet=0.3, size=0.8)
    return finish_sfx(trim(out, dur), fade_out=0.08, limit_db=2)


def kit_fire_whoosh():
    """Fire catching and roaring: a soft ignition puff, a whoosh as the flames take
    (low-passed noise whose cutoff opens from 300 Hz to 2.5 kHz), then a roaring bed
    (rumbling low noise with a slow flutter) full of crackling pops."""
    sr = SFX_RATE
    rnd = random.Random(1042)
    dur = 1.5
    n = int(dur * sr)
    out = zeros(n)
    puff = filtered(burst(0.08, rnd, 0.02), "lp", 1200)
    mix_into(out, scaled(puff), 0, 0.4)
    whoosh = swept(noise(n, rnd), "lp", lambda u: 300 + 2200 * min(1.0, u / 0.3) ** 1.5, 0.9)
    flick = smooth_random(rnd, 18)
    whoosh = shaped(whoosh, lambda u: (min(1.0, u / 0.25) * (1.0 - 0.45 * min(1.0, max(0.0, u - 0.25) / 0.3)))
                    * env_at(0.01, 0.25)(u) * (0.7 + 0.3 * flick(u)))
    mix_into(out, scaled(whoosh), 0, 1.0)
    roar = shaped(filtered(noise(n, rnd), "lp", 220), lambda u: min(1.0, u / 0.2) * env_at(0.01, 0.3)(u))
    mix_into(out, scaled(roar), 0, 0.5)
    t = 0.2
    while t < 1.35:
        pop = filtered(burst(0.01, rnd, 0.0012), "bp", rnd.uniform(1500, 4000), 1.0)
        mix_into(out, scaled(pop), int(t * sr), rnd.uniform(0.15, 0.45))
        t += rnd.expovariate(16)
    return finish_sfx(out, fade_out=0.15, limit_db=2)


def kit_scale_tilt():
    """A balance tipping to one side: a short creak of the beam's pivot, then the
    brass pan clunking down on its stop (a 220 Hz clunk with a bright brass ring)."""
    sr = SFX_RATE
    rnd = random.Random(1043)
    dur = 0.55
    out = zeros(int(dur * sr))
    pivot = creak(0.18, rnd, lambda u: 140 + 120 * u, lambda u: math.sin(math.pi * u),
                  [(1200, 9.0, 1.0), (2600, 8.0, 0.4)], ring=5.0)
    mix_into(out, pivot, 0, 0.3)
    t = int(0.17 * sr)
    mix_into(out, knock(220, [(1, 1, 0.1), (2.3, 0.5, 0.06)], 0.2, rnd, click=0.6,
                        click_freq=1500, click_q=0.8), t, 1.0)
    brass_ring = [(1, 1, 0.35), (2.4, 0.5, 0.2), (3.9, 0.3, 0.12)]
    mix_into(out, scaled(damped_partials(1250, int(0.35 * sr), sr, brass_ring)), t, 0.3)
    return finish_sfx(out, fade_out=0.06, limit_db=5)


def kit_scale_level():
    """A balance coming to rest level: the beam sways with a few soft pivot ticks
    that slow down, then a soft two-note chime (E6, B6) rings out."""
    sr = SFX_RATE
    rnd = random.Random(1044)
    dur = 1.3
    out = zeros(int(dur * sr))
    for k, t in enumerate((0.0, 0.16, 0.34)):
        mix_into(out, metal_click(2600, rnd), int(t * sr), 0.35 - 0.08 * k)
        mix_into(out, knock(600, [(1, 1, 0.06)], 0.06, rnd, click=0.0), int(t * sr), 0.2)
    for t, m in ((0.45, 88), (0.57, 95)):
        mix_into(out, damped_partials(mtof(m), int(0.8 * sr), sr, CHIME), int(t * sr), 0.5)
    out = reverb(out, sr, wet=0.4, size=0.8)
    return finish_sfx(trim(out, dur), fade_out=0.2, max_loud_db=-12.0)


# --- Mouse and music box ----------------------------------------------------


def kit_squeak():
    """A mouse squeak: two short high whistles (about 3.6 and 4.1 kHz) that rise then
    fall, with a fast flutter of vibrato and a breathy edge."""
    sr = SFX_RATE
    rnd = random.Random(1045)
    dur = 0.4
    n = int(dur * sr)
    out = zeros(n)
    for t0, f0, d in ((0.0, 3600.0, 0.13), (0.19, 4100.0, 0.16)):
        m = int(d * sr)
        ph = 0.0
        s = [0.0] * m
        for i in range(m):
            u = i / m
            f = f0 * (1.0 + 0.18 * math.sin(math.pi * u) - 0.1 * u) * (1 + 0.02 * math.sin(TWO_PI * 38 * i / sr))
            ph += TWO_PI * f / sr
            s[i] = (math.sin(ph) + 0.2 * math.sin(2 * ph)) * math.sin(math.pi * u) ** 0.7
        mix_into(out, s, int(t0 * sr), 1.0)
        breath = shaped(filtered(noise(m, rnd), "bp", f0, 2.0), lambda u: math.sin(math.pi * u))
        mix_into(out, scaled(breath), int(t0 * sr), 0.15)
    return finish_sfx(out, fade_out=0.02, max_loud_db=-14.0)


def kit_scurry():
    """Tiny feet scurrying away: a quick patter of little ticks (paired steps about
    every 45 ms, 2.5–4.5 kHz, with claw scratches) that runs past and fades."""
    sr = SFX_RATE
    rnd = random.Random(1046)
    dur = 0.9
    n = int(dur * sr)
    out = zeros(n)
    t = 0.0
    while t < 0.8:
        g = math.sin(math.pi * min(1.0, (t + 0.05) / 0.85)) ** 0.8
        for dt in (0.0, rnd.uniform(0.008, 0.014)):
            f = rnd.uniform(2500, 4500)
            tick = knock(f, [(1, 1, 0.012), (1.7, 0.5, 0.008)], 0.02, rnd, click=0.8,
                         click_freq=f, click_q=1.0, click_decay=0.0005)
            mix_into(out, tick, int((t + dt) * sr), g * rnd.uniform(0.5, 1.0))
        t += rnd.uniform(0.035, 0.055)
    scratch = shaped(filtered(grains(n, rnd, lambda u: 1200), "hp", 4000, 0.7),
                     lambda u: math.sin(math.pi * min(1.0, u / 0.9)) ** 2)
    mix_into(out, scaled(scratch), 0, 0.2)
    return finish_sfx(out, fade_out=0.05, limit_db=6)


def kit_music_box():
    """A short music-box tune from the cabinet: eight plucked comb notes (a bright
    steel tine voice) rising and settling on the tonic, in F major, over 1.4 s."""
    sr = SFX_RATE
    dur = 1.5
    out = zeros(int(dur * sr))
    tune = [(77, 0.0), (81, 0.15), (84, 0.3), (89, 0.45), (88, 0.62), (84, 0.78), (86, 0.9),
            (89, 1.05)]
    tine = [(1, 1, 0.9), (3, 0.18, 0.25), (4.1, 0.08, 0.12), (6.9, 0.05, 0.05)]
    for k, (m, t) in enumerate(tune):
        g = 0.55 if k < len(tune) - 1 else 0.7
        mix_into(out, damped_partials(mtof(m), int(0.7 * sr), sr, tine, attack=0.0008), int(t * sr), g)
        if k in (0, 3, 7):
            mix_into(out, damped_partials(mtof(m - 12), int(0.6 * sr), sr, tine, attack=0.001),
                     int(t * sr), 0.3)
    out = reverb(out, sr, wet=0.3, size=0.7)
    return finish_sfx(trim(out, dur), fade_out=0.2)


KIT.update({
    "sfx_drawer_open": kit_drawer_open,
    "sfx_drawer_close": kit_drawer_close,
    "sfx_page": kit_page,
    "sfx_book_shut": kit_book_shut,
    "sfx_rustle": kit_rustle,
    "sfx_place": kit_place,
    "sfx_ceramic_break": kit_ceramic_break,
    "sfx_glass_break": kit_glass_break,
    "sfx_brick_break": kit_brick_break,
    "sfx_wood_break": kit_wood_break,
    "sfx_key_turn": kit_key_turn,
    "sfx_lock_rattle": kit_lock_rattle,
    "sfx_buzz_locked": kit_buzz_locked,
    "sfx_beep_long": kit_beep_long,
    "sfx_beep_short": kit_beep_short,
    "sfx_clank": kit_clank,
    "sfx_valve": kit_valve,
    "sfx_metal_open": kit_metal_open,
    "sfx_metal_close": kit_metal_close,
    "sfx_slide_door": kit_slide_door,
    "sfx_fridge_open": kit_fridge_open,
    "sfx_fridge_close": kit_fridge_close,
    "sfx_ice_maker": kit_ice_maker,
    "sfx_press_hiss": kit_press_hiss,
    "sfx_air_whoosh": kit_air_whoosh,
    "sfx_fire_whoosh": kit_fire_whoosh,
    "sfx_scale_tilt": kit_scale_tilt,
    "sfx_scale_level": kit_scale_level,
    "sfx_squeak": kit_squeak,
    "sfx_scurry": kit_scurry,
    "sfx_music_box": kit_music_box,
})
SFX.update(KIT)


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
    mixed = normalise(mixed, MUSIC_PEAK_DB)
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
        samples, sr, quality = SFX[name](), SFX_RATE, SFX_QUALITY
    else:
        (samples, sr), quality = compose(MUSIC[name]), MUSIC_QUALITY
    write_ogg(os.path.join(out_dir, name + ".ogg"), samples, sr, quality)
    return name


def read_sound(path):
    """(rate, channels, sample width, samples in -1..1) of a WAV file, or of an Ogg Vorbis
    file as it decodes."""
    if path.endswith(".ogg"):
        need_tool("oggdec")
        data = subprocess.run(["oggdec", "--quiet", "--output", "-", path], stdout=subprocess.PIPE,
                              check=True).stdout
        src = io.BytesIO(data)
    else:
        src = path
    with wave.open(src, "rb") as w:
        sr, ch, sw, n = w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()
        raw = w.readframes(n)
    vals = struct.unpack("<%dh" % (len(raw) // 2), raw)
    return sr, ch, sw, [v / 32768.0 for v in vals]


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -999.0


def report(out_dir):
    total = 0
    print("%-24s %7s %6s %8s %8s %8s %5s %11s  %s" % ("file", "seconds", "rate", "peak dB",
                                                       "rms dB", "loud dB", "ends", "seam",
                                                       "bytes"))
    for f in sorted(os.listdir(out_dir)):
        if not f.endswith((".wav", ".ogg")):
            continue
        p = os.path.join(out_dir, f)
        sr, ch, sw, x = read_sound(p)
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
        loud = loudest_window_rms(x, sr)
        ends = int(round(max(abs(x[0]), abs(x[-1])) * 32768))
        print("%-24s %7.3f %6d %8.2f %8.2f %8.2f %5d %11s  %d%s" % (
            f, len(x) / sr, sr, db(peak), db(rms), db(loud), ends, seam, size,
            "" if (ch, sw) == (1, 2) else " NOT mono 16-bit"))
    print("total %.1f MB" % (total / 1e6))


def main():
    # Only reporting needs no --out: it reads content/sounds unless given a folder.
    if "--check" not in sys.argv:
        genout.out_root()
    args = sys.argv[1:]
    check_only = "--check" in args
    only = []
    if "--only" in args:
        i = args.index("--only")
        only = args[i + 1:]
        args = args[:i]
    args = [a for a in args if a != "--check"]
    if check_only:
        out_dir = args[0] if args else OUT_DIR
    else:
        out_dir = genout.out_dir("sounds")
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
