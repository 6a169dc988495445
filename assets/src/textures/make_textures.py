#!/usr/bin/env python3
"""The world's surface textures: grass, ground, road, gravel, floor tiles, paving, walls, roofs,
wood, and the sky's clouds. Every picture tiles seamlessly (all noise is periodic on the
picture's side) and is written as an 8-bit RGBA PNG of 256 x 256 pixels, base colours in sRGB.

Plain Python, no outside packages:  python3 assets/src/textures/make_textures.py [OUT_DIR]
(default OUT_DIR: assets/textures). The same seed always makes the same files.
"""
import math
import os
import random
import struct
import sys
import zlib

SIZE = 256


def write_png(path, pixels):
    """pixels: list of rows, each a list of (r, g, b) or (r, g, b, a) floats 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            r, g, b = p[0], p[1], p[2]
            a = p[3] if len(p) > 3 else 1.0
            raw.extend(int(max(0.0, min(1.0, c)) * 255 + 0.5) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


class Noise:
    """Value noise on a lattice that wraps every `period` cells, so it tiles."""

    def __init__(self, seed):
        rng = random.Random(seed)
        self.values = [rng.random() for _ in range(256 * 256)]

    def lattice(self, x, y, period):
        return self.values[(y % period) * 256 + (x % period)]

    def at(self, u, v, period):
        """u, v in 0..1 across the picture; `period` cells across it."""
        x, y = u * period, v * period
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self.lattice(x0, y0, period)
        b = self.lattice(x0 + 1, y0, period)
        c = self.lattice(x0, y0 + 1, period)
        d = self.lattice(x0 + 1, y0 + 1, period)
        return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy

    def fbm(self, u, v, period, octaves=4):
        total, weight, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += self.at(u, v, period) * weight
            norm += weight
            weight *= 0.5
            period *= 2
        return total / norm


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scale(c, k):
    return tuple(x * k for x in c)


def picture(shade):
    return [[shade(x / SIZE, y / SIZE, x, y) for x in range(SIZE)] for y in range(SIZE)]


def cells(rng, count):
    """Random points for a periodic cell pattern (stones), with their own random values."""
    return [(rng.random(), rng.random(), rng.random()) for _ in range(count)]


def nearest_two(u, v, points):
    best, second, value = 9.0, 9.0, 0.0
    for px, py, pv in points:
        dx = abs(u - px)
        dy = abs(v - py)
        dx = min(dx, 1 - dx)
        dy = min(dy, 1 - dy)
        d = dx * dx + dy * dy
        if d < best:
            second, best, value = best, d, pv
        elif d < second:
            second = d
    return math.sqrt(best), math.sqrt(second), value


def grass(noise, rng):
    blades = Noise(rng.randrange(1 << 30))
    dark, light, dry = (0.22, 0.33, 0.14), (0.40, 0.54, 0.25), (0.55, 0.56, 0.32)

    def shade(u, v, x, y):
        patch = noise.fbm(u, v, 4, 3)
        fine = blades.fbm(u * 1.0, v, 64, 2)
        streak = blades.at(u, v * 0.25, 128)  # short blades, taller than wide
        c = mix(dark, light, min(1.0, max(0.0, patch * 0.8 + fine * 0.5 - 0.15)))
        c = mix(c, dry, max(0.0, noise.fbm(u + 0.3, v, 8, 2) - 0.62) * 1.5)
        return scale(c, 0.8 + 0.4 * streak)

    return picture(shade)


def ground(noise, rng):
    pebbles = cells(rng, 90)
    base, dark = (0.46, 0.36, 0.25), (0.30, 0.23, 0.16)

    def shade(u, v, x, y):
        n = noise.fbm(u, v, 8, 4)
        c = mix(dark, base, n * 1.2)
        d1, _, pv = nearest_two(u, v, pebbles)
        if d1 < 0.012 + 0.008 * pv:
            c = mix(c, (0.58, 0.53, 0.46), 0.7)
        return scale(c, 0.9 + 0.2 * noise.at(u, v, 128))

    return picture(shade)


def road(noise, rng):
    grain = Noise(rng.randrange(1 << 30))

    def shade(u, v, x, y):
        n = noise.fbm(u, v, 4, 3)
        g = grain.at(u, v, 256)
        level = 0.20 + 0.06 * n + 0.07 * (g - 0.5)
        if g > 0.93:
            level += 0.12  # light chips of stone in the tar
        return (level, level, level * 1.04)

    return picture(shade)


def gravel(noise, rng):
    stones = cells(rng, 420)

    def shade(u, v, x, y):
        d1, d2, value = nearest_two(u, v, stones)
        edge = d2 - d1
        tone = 0.45 + 0.35 * value
        c = (tone * 1.02, tone * 0.98, tone * 0.90)
        c = scale(c, 0.85 + 0.3 * noise.at(u, v, 64))
        if edge < 0.006:
            c = scale(c, 0.35 + 0.65 * edge / 0.006)  # the gaps between stones
        return c

    return picture(shade)


def tiles(noise, rng):
    # 2 x 2 tiles with grout, near white so the floor's own colour tints them.
    tint = [[0.92 + 0.06 * rng.random() for _ in range(2)] for _ in range(2)]

    def shade(u, v, x, y):
        tx, ty = int(u * 2), int(v * 2)
        fu, fv = u * 2 - tx, v * 2 - ty
        grout = min(fu, fv, 1 - fu, 1 - fv)
        level = tint[ty][tx] * (0.96 + 0.05 * noise.fbm(u, v, 16, 2))
        if grout < 0.025:
            level *= 0.62
        elif grout < 0.04:
            level *= 0.9  # the tile's rounded edge
        return (level, level, level * 0.99)

    return picture(shade)


def paving(noise, rng):
    # Rectangular pavers in a running bond, four rows of two.
    tone = {}

    def shade(u, v, x, y):
        row = int(v * 4)
        offset = 0.25 if row % 2 else 0.0
        col_f = (u + offset) % 1.0 * 2
        col = int(col_f)
        fu, fv = col_f - col, v * 4 - row
        key = (row, col)
        if key not in tone:
            tone[key] = 0.82 + 0.12 * rng.random()
        joint = min(fu * 0.5, fv, (1 - fu) * 0.5, 1 - fv)
        level = tone[key] * (0.92 + 0.12 * noise.fbm(u, v, 16, 3))
        if joint < 0.025:
            level *= 0.72
        return (level * 1.01, level, level * 0.95)

    return picture(shade)


def wall(noise, rng):
    # Plaster: near white, with soft blotches and fine grain.
    def shade(u, v, x, y):
        blotch = noise.fbm(u, v, 4, 3)
        grain = noise.at(u, v, 128)
        level = 0.86 + 0.08 * blotch + 0.05 * (grain - 0.5)
        return (level, level * 0.99, level * 0.97)

    return picture(shade)


def roof(noise, rng):
    # Overlapping rows of tiles, light grey so the roof's colour tints them.
    def shade(u, v, x, y):
        rows = 8
        row = int(v * rows)
        fv = v * rows - row
        offset = 0.5 / 6 if row % 2 else 0.0
        fu = ((u + offset) * 6) % 1.0
        # Each tile is darker at its lower lip and where it meets its neighbours.
        level = 0.95 - 0.35 * fv ** 3
        level *= 0.75 + 0.25 * min(1.0, min(fu, 1 - fu) * 12)
        level *= 0.9 + 0.15 * noise.fbm(u, v, 16, 2)
        return (level, level, level)

    return picture(shade)


def wood(noise, rng):
    # Planks along u with grain, warm light brown.
    def shade(u, v, x, y):
        plank = int(v * 4)
        fv = v * 4 - plank
        ring = math.sin((u * 3 + noise.fbm(u, v, 4, 3) * 2.5 + plank * 0.37) * math.pi * 6)
        level = 0.80 + 0.08 * ring + 0.06 * noise.at(u, v * 4, 64)
        if fv < 0.03 or fv > 0.97:
            level *= 0.55
        return (level, level * 0.84, level * 0.64)

    return picture(shade)


def clouds(noise, rng):
    def shade(u, v, x, y):
        n = noise.fbm(u, v, 4, 5)
        n = max(0.0, min(1.0, (n - 0.3) * 1.8))
        return (n, n, n)

    return picture(shade)


MAKERS = [
    ("grass", grass), ("ground", ground), ("road", road), ("gravel", gravel), ("tiles", tiles),
    ("paving", paving), ("wall", wall), ("roof", roof), ("wood", wood), ("clouds", clouds),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "textures")
    os.makedirs(out, exist_ok=True)
    for index, (name, make) in enumerate(MAKERS):
        rng = random.Random(1000 + index)
        write_png(os.path.join(out, name + ".png"), make(Noise(index * 7919 + 17), rng))
        print("textures:", name + ".png")


if __name__ == "__main__":
    main()
