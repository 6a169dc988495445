#!/usr/bin/python3
"""Synthesises the game's made-here sound effects into WAV files (mono, 22050 Hz, 16-bit).

Usage: synth.py OUTDIR
       synth.py --loopify IN.wav OUT.wav FADE_SECONDS   (a recording made into a loop)

Every sound is a recipe of oscillators, noise, resonant filters and envelopes with a fixed
seed, so a run gives the same files. Loops make whole cycles of every periodic part over their
length and have their filters run in first, so they repeat without a seam.
"""
import math
import os
import sys
import wave

import numpy as np

RATE = 22050


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env(n, attack, release, hold=None):
    """Linear attack, then hold, then a linear release to zero at the end."""
    e = np.ones(n)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    e[:a] = np.linspace(0, 1, a)
    e[-r:] *= np.linspace(1, 0, r)
    return e


def decay(n, tau):
    return np.exp(-np.arange(n) / (tau * RATE))


def resonator(x, freq, q, run_in=0):
    """A two-pole band-pass at `freq` (scalar or per-sample array)."""
    freqs = np.broadcast_to(np.asarray(freq, dtype=float), x.shape)
    y = np.zeros_like(x)
    y1 = y2 = 0.0
    xs = np.concatenate([x[-run_in:], x]) if run_in else x
    fs = np.concatenate([freqs[-run_in:], freqs]) if run_in else freqs
    out = np.zeros_like(xs)
    for i in range(len(xs)):
        w = 2 * math.pi * fs[i] / RATE
        r = math.exp(-w / (2 * q))
        a1 = -2 * r * math.cos(w)
        a2 = r * r
        v = (1 - r) * xs[i] - a1 * y1 - a2 * y2
        y2, y1 = y1, v
        out[i] = v
    y = out[run_in:] if run_in else out
    return y


def lowpass(x, cutoff, run_in=0):
    a = math.exp(-2 * math.pi * cutoff / RATE)
    xs = np.concatenate([x[-run_in:], x]) if run_in else x
    out = np.zeros_like(xs)
    y = 0.0
    for i in range(len(xs)):
        y = (1 - a) * xs[i] + a * y
        out[i] = y
    return out[run_in:] if run_in else out


def glottal(f0, rng=None, jitter=0.0):
    """A buzz at the per-sample pitch f0: a falling sawtooth, rich in harmonics."""
    f = np.asarray(f0, dtype=float)
    if rng is not None and jitter:
        f = f * (1 + jitter * rng.standard_normal(len(f)))
    phase = np.cumsum(f / RATE)
    return 1.0 - 2.0 * (phase % 1.0)


def voice(src, formants):
    return sum(g * resonator(src, f, q) for f, q, g in formants)


def norm(x, peak=0.8):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def write(outdir, name, x, peak=0.8):
    x = norm(np.asarray(x, dtype=float), peak)
    data = (np.clip(x, -1, 1) * 32767).astype('<i2')
    with wave.open(os.path.join(outdir, name + '.wav'), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


# --- the recipes ---------------------------------------------------------------------------

def button_click(rng):
    n = int(0.06 * RATE)
    t = np.arange(n) / RATE
    tone = np.sin(2 * math.pi * 1250 * t) * decay(n, 0.012)
    tick = resonator(rng.standard_normal(n), 3200, 6) * decay(n, 0.003)
    return tone * 0.6 + tick * 4


def computer_click(rng):
    out = np.zeros(int(0.12 * RATE))
    for at, level in ((0.0, 1.0), (0.07, 0.6)):  # press, release
        n = int(0.02 * RATE)
        c = resonator(rng.standard_normal(n), 4200, 4) * decay(n, 0.0015)
        s = int(at * RATE)
        out[s:s + n] += c * level
    return out


def chime(freqs, starts, length, tau, partials=((1, 1.0), (2.76, 0.35), (5.4, 0.12))):
    out = np.zeros(int(length * RATE))
    for f, at in zip(freqs, starts):
        s = int(at * RATE)
        n = len(out) - s
        t = np.arange(n) / RATE
        bell = sum(g * np.sin(2 * math.pi * f * k * t) * decay(n, tau / k) for k, g in partials)
        out[s:] += bell * np.minimum(1, t * 2000)
    return out


def coins(rng):
    return chime([1568, 2093, 2637], [0.0, 0.06, 0.12], 0.7, 0.18)


def diamonds(rng):
    freqs = [2637, 3136, 3520, 4186, 4699, 5274]
    starts = [i * 0.045 for i in range(len(freqs))]
    shimmer = chime(freqs, starts, 1.1, 0.25, ((1, 1.0), (2.0, 0.25), (3.01, 0.1)))
    t = t_axis(1.1)
    return shimmer * (1 + 0.15 * np.sin(2 * math.pi * 9 * t))


def mail_arrived(rng):
    return chime([880, 1318.5], [0.0, 0.14], 0.8, 0.3, ((1, 1.0), (2.0, 0.2), (3.0, 0.06)))


def bowl_fill(rng):
    """Dry food poured into a metal bowl: a stream of small hard grains, then a settle."""
    length = 1.3
    out = np.zeros(int(length * RATE))
    grains = int(140)
    for _ in range(grains):
        at = rng.uniform(0.0, 1.05) ** 1.2
        s = int(at * RATE)
        n = int(0.012 * RATE)
        f = rng.uniform(2200, 5200)
        g = resonator(rng.standard_normal(n), f, 12) * decay(n, 0.002) * rng.uniform(0.3, 1.0)
        out[s:s + n] += g[:len(out) - s]
    # the bowl's ring under it
    t = t_axis(length)
    ring = np.sin(2 * math.pi * 1410 * t) * 0.02 * env(len(t), 0.05, 0.3)
    return out + ring


def foam(rng):
    """Lather worked in fur: soft wet noise with many tiny bubbles, a 3 s loop."""
    length = 3.0
    n = int(length * RATE)
    wet = lowpass(rng.standard_normal(n), 1800, run_in=2000) * 0.25
    out = wet.copy()
    for _ in range(260):
        at = rng.uniform(0, length)
        s = int(at * RATE)
        m = int(0.02 * RATE)
        f0 = rng.uniform(1500, 4000)
        t = np.arange(m) / RATE
        pop = np.sin(2 * math.pi * (f0 * t + 0.5 * 40000 * t * t)) * decay(m, 0.004)
        idx = (s + np.arange(m)) % n  # wraps round, so the loop has no seam
        out[idx] += pop * rng.uniform(0.05, 0.2)
    sw = 1 + 0.3 * np.sin(2 * math.pi * (2 / length) * t_axis(length))
    return out * sw


def hair_dryer(rng):
    length = 3.0
    n = int(length * RATE)
    t = t_axis(length)
    hiss = rng.standard_normal(n)
    hiss = lowpass(hiss, 5000, run_in=2000) - lowpass(hiss, 400, run_in=2000)
    hum = sum(g * np.sin(2 * math.pi * f * t) for f, g in ((120, 1), (240, 0.5), (360, 0.3),
                                                           (1440, 0.08)))
    whine = 0.05 * np.sin(2 * math.pi * 2880 * t)
    return hiss * 0.8 + hum * 0.12 + whine


def bandage(rng):
    """Tape pulled off its roll (a crackling rip), then two pats to smooth it down."""
    out = np.zeros(int(0.9 * RATE))
    n = int(0.45 * RATE)
    crackle = rng.standard_normal(n) * (rng.random(n) < 0.25)
    rip = resonator(crackle, 2600, 1.5) * env(n, 0.02, 0.1) * 3
    out[:n] += rip
    for at in (0.55, 0.72):
        m = int(0.06 * RATE)
        pat = lowpass(rng.standard_normal(m), 600) * decay(m, 0.01) * 3
        s = int(at * RATE)
        out[s:s + m] += pat
    return out


def engine_loop(rng, fire_hz, length, rough, cutoff):
    """An engine at idle: a train of firing pulses rich in low harmonics, whole cycles."""
    n = int(length * RATE)
    t = t_axis(length)
    f = round(fire_hz * length) / length
    phase = (f * t) % 1.0
    pulses = np.exp(-phase / 0.12) - 0.12
    wobble = 1 + rough * np.sin(2 * math.pi * (round(3 * length) / length) * t)
    body = lowpass(pulses * wobble, cutoff, run_in=4000)
    rumble = lowpass(rng.standard_normal(n), 200, run_in=4000) * 0.3
    return body + rumble


def ambulance_engine(rng):
    return engine_loop(rng, 32, 2.0, 0.15, 700)


def van_engine(rng):
    return engine_loop(rng, 42, 2.0, 0.08, 1100)


def siren(rng):
    """A two-tone siren, high and low a second each, reedy and a little filtered."""
    length = 2.0
    t = t_axis(length)
    f = np.where(t < 1.0, 960.0, 720.0)
    # glide a few milliseconds between the tones instead of jumping
    f = lowpass(f, 30, run_in=2000)
    phase = np.cumsum(f / RATE)
    phase -= phase[-1] * t / length - np.round(phase[-1]) * t / length  # whole cycles
    x = np.tanh(2.5 * np.sin(2 * math.pi * phase))
    return lowpass(x, 3500, run_in=2000)


def traffic(rng):
    """A road some way off: tyre roar swelling as cars pass, a 6 s loop."""
    length = 6.0
    n = int(length * RATE)
    t = t_axis(length)
    roar = lowpass(rng.standard_normal(n), 700, run_in=4000)
    passes = 0.35 + 0.65 * (0.5 + 0.5 * np.sin(2 * math.pi * t / 3.0)) ** 2
    hum = 0.2 * np.sin(2 * math.pi * 55 * t) * passes
    return roar * passes + hum


def car_horn(rng):
    length = 0.7
    t = t_axis(length)
    a = np.tanh(3 * np.sin(2 * math.pi * 370 * t))
    b = np.tanh(3 * np.sin(2 * math.pi * 466 * t))
    x = (a + b) * (1 + 0.04 * np.sin(2 * math.pi * 6 * t)) * env(len(t), 0.02, 0.08)
    return lowpass(x, 2500)


def drone_rotors(rng):
    """Four small rotors: a buzz at the blade rate with its harmonics and air noise."""
    length = 2.0
    n = int(length * RATE)
    t = t_axis(length)
    out = np.zeros(n)
    for k, base in enumerate((178, 183, 187, 192)):
        f = round(base * length) / length
        saw = 1 - 2 * ((f * t + k * 0.25) % 1.0)
        out += lowpass(saw, 1800, run_in=2000) * 0.4
    air = lowpass(rng.standard_normal(n), 3000, run_in=2000) * 0.25
    return out + air


def bark(rng, f_start, f_end, length):
    n = int(length * RATE)
    t = np.arange(n) / RATE
    f0 = f_start * (f_end / f_start) ** (t / length)
    src = glottal(f0, rng, 0.01) + 0.25 * rng.standard_normal(n)
    formants = ((650, 6, 1.0), (1250, 7, 0.6), (2600, 8, 0.25))
    x = voice(src, formants)
    e = np.minimum(1, t / 0.012) * np.exp(-np.maximum(0, t - 0.05) / 0.06)
    return x * e


def dog_bark_1(rng):
    out = np.zeros(int(0.55 * RATE))
    b = bark(rng, 520, 300, 0.22)
    out[:len(b)] += b
    return out


def dog_bark_2(rng):
    out = np.zeros(int(0.7 * RATE))
    for at, f in ((0.0, 600), (0.28, 560)):
        b = bark(rng, f, f * 0.6, 0.18)
        s = int(at * RATE)
        out[s:s + len(b)] += b
    return out


def dog_whine(rng):
    length = 1.3
    n = int(length * RATE)
    t = t_axis(length)
    f0 = 950 + 250 * np.sin(math.pi * t / length) + 25 * np.sin(2 * math.pi * 6.5 * t)
    src = glottal(f0) * 0.5 + np.sin(2 * math.pi * np.cumsum(f0 / RATE))
    x = voice(src, ((1100, 5, 1.0), (2400, 6, 0.3)))
    return x * env(n, 0.08, 0.3)


def dog_pant(rng):
    """Panting: quick breaths in and out, eight in a 2 s loop."""
    length = 2.0
    n = int(length * RATE)
    out = np.zeros(n)
    breaths = 8
    for i in range(breaths):
        s = int(i * n / breaths)
        m = int(n / breaths * 0.8)
        f = 1400 if i % 2 == 0 else 1000  # out, then in
        b = resonator(rng.standard_normal(m), f, 2.5) * np.sin(math.pi * np.arange(m) / m) ** 2
        out[s:s + m] += b * (1.0 if i % 2 == 0 else 0.6)
    return out


def dog_eat(rng):
    """Chewing dry food: crunches at a steady chewing pace with soft mouth thumps."""
    length = 1.6
    out = np.zeros(int(length * RATE))
    for k in range(6):
        at = 0.05 + k * 0.26 + rng.uniform(-0.02, 0.02)
        s = int(at * RATE)
        m = int(0.09 * RATE)
        crunch = rng.standard_normal(m) * (rng.random(m) < 0.35)
        c = resonator(crunch, rng.uniform(1800, 3000), 2) * decay(m, 0.025) * 2
        thump = lowpass(rng.standard_normal(m), 250) * decay(m, 0.02) * 4
        out[s:s + m] += (c + thump)[:len(out) - s]
    return out


def meow(rng, f_peak, length):
    n = int(length * RATE)
    t = np.arange(n) / RATE
    u = t / length
    f0 = f_peak * (0.75 + 0.35 * np.sin(math.pi * np.minimum(1, u * 1.3)) - 0.15 * u)
    src = glottal(f0, rng, 0.004)
    # "m-ee-ow": the first formant opens and closes, the second falls
    f1 = 500 + 600 * np.sin(math.pi * np.minimum(1, u * 1.2))
    f2 = 2300 - 1200 * u
    x = resonator(src, f1, 5) + 0.6 * resonator(src, f2, 6) + 0.2 * resonator(src, 3500, 8)
    return x * env(n, 0.05, 0.25)


def cat_meow_1(rng):
    return meow(rng, 620, 0.75)


def cat_meow_2(rng):
    return meow(rng, 760, 0.55)


def cat_purr(rng):
    """Purring: a rattle at 25 Hz, louder breathing in than out, a 2 s loop."""
    length = 2.0
    n = int(length * RATE)
    t = t_axis(length)
    rattle = (np.sin(2 * math.pi * 25 * t) > 0.3).astype(float)
    rattle = lowpass(rattle * rng.standard_normal(n), 900, run_in=2000)
    body = lowpass(rattle, 300, run_in=2000) * 2 + rattle * 0.4
    breath = 0.6 + 0.4 * np.cos(2 * math.pi * t / 1.0)
    return body * breath


RECIPES = {
    'ButtonClick': (button_click, 0.6),
    'ComputerClick': (computer_click, 0.6),
    'Coins': (coins, 0.6),
    'Diamonds': (diamonds, 0.55),
    'MailArrived': (mail_arrived, 0.55),
    'BowlFill': (bowl_fill, 0.6),
    'Foam': (foam, 0.5),
    'HairDryer': (hair_dryer, 0.5),
    'Bandage': (bandage, 0.6),
    'AmbulanceEngine': (ambulance_engine, 0.6),
    'VanEngine': (van_engine, 0.6),
    'Siren': (siren, 0.5),
    'Traffic': (traffic, 0.5),
    'CarHorn': (car_horn, 0.7),
    'DroneRotors': (drone_rotors, 0.5),
    'DogBark1': (dog_bark_1, 0.8),
    'DogBark2': (dog_bark_2, 0.8),
    'DogWhine': (dog_whine, 0.6),
    'DogPant': (dog_pant, 0.5),
    'DogEat': (dog_eat, 0.6),
    'CatMeow1': (cat_meow_1, 0.7),
    'CatMeow2': (cat_meow_2, 0.7),
    'CatPurr': (cat_purr, 0.5),
}


def loopify(source, target, fade):
    """Makes a recording loop without a seam: its last `fade` seconds are laid over its start
    with an equal-power crossfade, and cut from its end."""
    with wave.open(source, 'rb') as w:
        rate = w.getframerate()
        x = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2').astype(float) / 32767
    m = int(fade * rate)
    head, body, tail = x[:m], x[m:-m], x[-m:]
    ramp = np.linspace(0, 1, m)
    start = head * np.sin(ramp * math.pi / 2) + tail * np.cos(ramp * math.pi / 2)
    y = np.concatenate([start, body])
    data = (np.clip(y, -1, 1) * 32767).astype('<i2')
    with wave.open(target, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def main():
    if sys.argv[1] == '--loopify':
        loopify(sys.argv[2], sys.argv[3], float(sys.argv[4]))
        return
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    for seed, (name, (recipe, peak)) in enumerate(sorted(RECIPES.items())):
        rng = np.random.default_rng(1000 + seed)
        write(outdir, name, recipe(rng), peak)
        print('synth:', name)


if __name__ == '__main__':
    main()
