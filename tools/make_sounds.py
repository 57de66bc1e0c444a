#!/usr/bin/env python3
"""Synthesises the game's sound effects and music and writes them as WAV files under
assets/Audio/ (22050 Hz, mono, 16-bit).

Python 3 standard library only. Noise comes from a fixed-seed xorshift generator, so running
the script twice gives byte-identical files.

    python3 tools/make_sounds.py            # writes into assets/Audio/
    python3 tools/make_sounds.py --out DIR  # somewhere else
"""
import argparse
import math
import os
import struct
import wave

RATE = 22050  # samples per second
TAU = 2 * math.pi


class Noise:
    """xorshift32: the same white noise on every machine and Python version."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s / 0x7FFFFFFF - 1.0  # -1..1


def seconds(n):
    return int(round(n * RATE))


def buffer(duration):
    return [0.0] * seconds(duration)


def add(buf, start, samples, gain=1.0, wrap=False):
    """Mixes samples into buf from sample index start; with wrap, the tail re-enters at 0."""
    n = len(buf)
    for i, v in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def env_exp(t, decay):
    return math.exp(-t / decay)


def env_ad(t, attack, decay):
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


class OnePole:
    """One-pole low-pass; cutoff in Hz."""

    def __init__(self, cutoff):
        self.set(cutoff)
        self.y = 0.0

    def set(self, cutoff):
        self.a = 1 - math.exp(-TAU * cutoff / RATE)

    def __call__(self, x):
        self.y += self.a * (x - self.y)
        return self.y


class BandPass:
    """State-variable filter, band output; centre in Hz, q > 0."""

    def __init__(self, centre, q):
        self.low = self.band = 0.0
        self.q = q
        self.set(centre)

    def set(self, centre):
        self.f = 2 * math.sin(math.pi * min(centre, RATE / 6) / RATE)

    def __call__(self, x):
        self.low += self.f * self.band
        high = x - self.low - self.band / self.q
        self.band += self.f * high
        return self.band


# --- effects ---------------------------------------------------------------------------------

def bell():
    """A boxing-ring bell struck twice: inharmonic partials with a long ring."""
    out = buffer(1.9)
    partials = [(1.0, 1.0, 0.9), (2.76, 0.5, 0.5), (5.40, 0.25, 0.3), (8.93, 0.12, 0.18)]
    base = 740.0
    for strike in (0.0, 0.32):
        s = []
        for i in range(seconds(1.9 - strike)):
            t = i / RATE
            v = sum(a * math.sin(TAU * base * r * t) * env_exp(t, d) for r, a, d in partials)
            s.append(v * min(1.0, t / 0.002))
        add(out, seconds(strike), s, 0.35)
    return out


def thud(duration=0.25, seed=7, body=1.0):
    """A glove landing: a falling low sine with a short burst of muffled noise."""
    noise = Noise(seed)
    lp = OnePole(900)
    out = []
    phase = 0.0
    for i in range(seconds(duration)):
        t = i / RATE
        f = 50 + 90 * math.exp(-t / 0.04)
        phase += f / RATE
        tone = math.sin(TAU * phase) * env_ad(t, 0.002, 0.07)
        hiss = lp(noise.next()) * env_exp(t, 0.025)
        out.append(0.9 * body * tone + 0.8 * hiss)
    return out


def crit():
    """A critical hit: the thud with a bright crack and a ringing tail on top."""
    out = buffer(0.5)
    add(out, 0, thud(0.5, seed=11, body=1.1), 0.8)
    noise = Noise(23)
    bp = BandPass(3200, 2.0)
    crack = []
    phase = 0.0
    for i in range(seconds(0.5)):
        t = i / RATE
        phase += (1400 * math.exp(-t / 0.12) + 500) / RATE
        crack.append(1.2 * bp(noise.next()) * env_exp(t, 0.03)
                     + 0.35 * triangle(phase) * env_ad(t, 0.001, 0.12))
    add(out, 0, crack, 0.7)
    return out


def whoosh():
    """Air moved by a swing: noise through a band that sweeps up and back down."""
    noise = Noise(5)
    bp = BandPass(400, 1.5)
    d = 0.38
    out = []
    for i in range(seconds(d)):
        t = i / RATE
        x = t / d
        bp.set(350 + 2200 * math.sin(math.pi * x) ** 2)
        out.append(1.6 * bp(noise.next()) * math.sin(math.pi * x) ** 1.5)
    return out


def click():
    """A user-interface click: a tiny tick and a short blip."""
    out = []
    for i in range(seconds(0.06)):
        t = i / RATE
        tick = 1.0 if i < 3 else 0.0
        out.append(0.3 * tick + 0.5 * math.sin(TAU * 1600 * t) * env_exp(t, 0.012))
    return out


def coin():
    """Two quick square-wave notes, the second held."""
    out = buffer(0.45)
    for start, freq, length in ((0.0, 987.77, 0.07), (0.07, 1318.51, 0.38)):
        s = [0.3 * square(freq * i / RATE) * env_ad(i / RATE, 0.002, 0.12 if start else 0.05)
             for i in range(seconds(length))]
        add(out, seconds(start), s)
    return out


def bubble():
    """A bubble popping: a sine that jumps up in pitch and dies fast."""
    out = []
    phase = 0.0
    for i in range(seconds(0.13)):
        t = i / RATE
        f = 320 + 1300 * (t / 0.13) ** 0.6
        phase += f / RATE
        out.append(0.6 * math.sin(TAU * phase) * env_ad(t, 0.004, 0.035))
    return out


def unlock():
    """A rising arpeggio of triangle notes."""
    out = buffer(0.7)
    for k, freq in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        s = [0.35 * triangle(freq * i / RATE) * env_ad(i / RATE, 0.003, 0.09 + 0.05 * k)
             for i in range(seconds(0.45))]
        add(out, seconds(0.07 * k), s)
    return out


def stinger(notes, wave_fn, hold):
    """notes: (start seconds, frequency Hz, slide Hz per second)."""
    out = buffer(hold)
    for start, freq, slide in notes:
        s = []
        phase = 0.0
        for i in range(seconds(hold - start)):
            t = i / RATE
            phase += max(40.0, freq + slide * t) / RATE
            s.append(0.28 * wave_fn(phase) * env_ad(t, 0.004, 0.35))
        add(out, seconds(start), s)
    return out


def victory():
    c, e, g = 523.25, 659.25, 783.99
    notes = [(0.0, c, 0), (0.12, e, 0), (0.24, g, 0), (0.42, 2 * c, 0), (0.42, g, 0), (0.42, e, 0)]
    return stinger(notes, lambda p: 0.6 * square(p, 0.25) + 0.4 * triangle(p), 1.6)


def defeat():
    notes = [(0.0, 392.0, 0), (0.25, 369.99, 0), (0.5, 349.23, 0), (0.8, 329.63, -60)]
    return stinger(notes, triangle, 1.8)


# --- loops -----------------------------------------------------------------------------------

def music():
    """A four-bar chiptune groove in A minor (Am F C G) at 128 bpm; loops seamlessly."""
    bpm = 128
    beat = 60 / bpm
    bars = 4
    out = buffer(bars * 4 * beat)
    noise = Noise(99)

    def note(freq, length, wave_fn, decay, gain):
        return [gain * wave_fn(freq * i / RATE) * env_ad(i / RATE, 0.003, decay)
                for i in range(seconds(length))]

    def hz(midi):
        return 440.0 * 2 ** ((midi - 69) / 12)

    roots = [45, 41, 48, 43]          # A2 F2 C3 G2
    chords = [[57, 60, 64], [53, 57, 60], [55, 60, 64], [55, 59, 62]]
    melody = [                        # (eighth index within the bar, midi, eighths held)
        [(0, 69, 2), (2, 72, 1), (3, 71, 1), (4, 69, 2), (6, 67, 2)],
        [(0, 65, 2), (2, 69, 2), (4, 72, 3), (7, 71, 1)],
        [(0, 72, 2), (2, 76, 1), (3, 74, 1), (4, 72, 2), (6, 71, 2)],
        [(0, 67, 3), (3, 71, 1), (4, 74, 2), (6, 71, 2)],
    ]
    eighth = beat / 2
    for bar in range(bars):
        t0 = bar * 4 * beat
        # Bass: driving eighths on the root, an octave hop on the off-beats.
        for k in range(8):
            midi = roots[bar] + (12 if k % 2 else 0)
            add(out, seconds(t0 + k * eighth),
                note(hz(midi), eighth * 0.9, lambda p: square(p, 0.25), 0.12, 0.16), wrap=True)
        # Chord stabs on beats 2 and 4.
        for b in (1, 3):
            for m in chords[bar]:
                add(out, seconds(t0 + b * beat),
                    note(hz(m), beat * 0.5, triangle, 0.08, 0.06), wrap=True)
        # Lead.
        for k, midi, held in melody[bar]:
            add(out, seconds(t0 + k * eighth),
                note(hz(midi), held * eighth, lambda p: square(p, 0.5), 0.25, 0.09), wrap=True)
        # Drums: kick on 1 and 3 (and the "and" of 3), snare on 2 and 4, hats on eighths.
        for b in (0.0, 2.0, 2.5):
            kick = []
            phase = 0.0
            for i in range(seconds(0.18)):
                t = i / RATE
                phase += (45 + 110 * math.exp(-t / 0.03)) / RATE
                kick.append(0.5 * math.sin(TAU * phase) * env_exp(t, 0.06))
            add(out, seconds(t0 + b * beat), kick, wrap=True)
        for b in (1, 3):
            bp = BandPass(1800, 1.2)
            snare = [0.45 * bp(noise.next()) * env_exp(i / RATE, 0.05)
                     + 0.12 * math.sin(TAU * 190 * i / RATE) * env_exp(i / RATE, 0.03)
                     for i in range(seconds(0.16))]
            add(out, seconds(t0 + b * beat), snare, wrap=True)
        for k in range(8):
            bp = BandPass(7000, 2.0)
            hat = [0.18 * bp(noise.next()) * env_exp(i / RATE, 0.012)
                   for i in range(seconds(0.04))]
            add(out, seconds(t0 + k * eighth), hat, 0.6 if k % 2 else 1.0, wrap=True)
    return out


def crowd():
    """Stadium atmosphere: a murmur of filtered noise swelling slowly; loops seamlessly."""
    d = 4.0
    n = seconds(d)
    noise = Noise(2024)
    lp1, lp2 = OnePole(700), OnePole(700)
    bp = BandPass(1100, 0.8)
    raw = []
    for i in range(n + seconds(0.5)):
        x = noise.next()
        raw.append(0.9 * lp2(lp1(x)) + 0.25 * bp(x))
    # Cross-fade the extra half second into the start so the end meets the beginning.
    fade = seconds(0.5)
    out = raw[:n]
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + raw[n + i] * (1 - w)
    for i in range(n):
        t = i / RATE
        swell = 0.75 + 0.25 * math.sin(TAU * t / d) * math.sin(TAU * 3 * t / d)
        out[i] *= 1.6 * swell
    return out


SOUNDS = {
    "sfx_bell": bell,
    "sfx_punch": thud,
    "sfx_crit": crit,
    "sfx_whoosh": whoosh,
    "sfx_click": click,
    "sfx_coin": coin,
    "sfx_bubble": bubble,
    "sfx_unlock": unlock,
    "sting_victory": victory,
    "sting_defeat": defeat,
    "bg_music": music,
    "bg_crowd": crowd,
}


def write_wav(path, samples, loop):
    if not loop:
        # A short fade at the very end, so a clip never stops on a click.
        fade = min(len(samples), seconds(0.03))
        for i in range(fade):
            samples[len(samples) - 1 - i] *= i / fade
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.89 / peak if peak > 0.89 else 1.0  # never clip; leave a little headroom
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v * scale)) * 32767)))
                      for v in samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "Audio"))
    args = parser.parse_args()
    for name, make in SOUNDS.items():
        path = os.path.join(args.out, name + ".wav")
        samples = make()
        write_wav(path, samples, loop=name.startswith("bg_"))
        print("wrote %s (%.2f s)" % (os.path.relpath(path), len(samples) / RATE))


if __name__ == "__main__":
    main()
