# The farm windmill behind the cat block: a tapering lattice tower of four legs with braces, a
# platform, and the head at the top with its tail vane; the wheel is a model of its own
# (windmill_wheel.glb), turned by the game. Its origin is on the ground at the tower's foot; the
# head's hub points along the game's +z, 8 m up, where the wheel turns 0.5 m in front.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
steel = props.material("Steel", (0.72, 0.74, 0.76), 0.45, 0.6)
red = props.material("Vane", (0.80, 0.16, 0.12), 0.5)
wood = props.material("Platform", (0.55, 0.40, 0.26), 0.85)
mill = props.root("Windmill")
H = 7.6
legs = [(sx * 1.1, sz * 1.1) for sx in (1, -1) for sz in (1, -1)]
top = 0.3
for x, z in legs:
    g.rod("Leg", (x, 0, z), (x * top, H, z * top), 0.06, steel, mill)
# Braces between neighbouring legs, crossing on each level.
levels = [0.0, 1.9, 3.8, 5.7, H]
ring = [legs[0], legs[1], legs[3], legs[2]]
for i in range(len(levels) - 1):
    y0, y1 = levels[i], levels[i + 1]
    s0, s1 = 1 - (1 - top) * y0 / H, 1 - (1 - top) * y1 / H
    for j in range(4):
        (ax, az), (bx, bz) = ring[j], ring[(j + 1) % 4]
        g.rod("Brace", (ax * s0, y0, az * s0), (bx * s1, y1, bz * s1), 0.025, steel, mill, 4)
        g.rod("Brace", (bx * s0, y0, bz * s0), (ax * s1, y1, az * s1), 0.025, steel, mill, 4)
        if i > 0:
            g.rod("Ring", (ax * s0, y0, az * s0), (bx * s0, y0, bz * s0), 0.03, steel, mill, 4)
g.box("Platform", (0, H - 0.05, 0), (1.1, 0.08, 1.1), wood, mill, 0.01)
# The head: a housing on the tower, the hub towards the wheel, the tail vane behind.
g.box("Housing", (0, H + 0.35, 0.0), (0.35, 0.35, 0.7), steel, mill, 0.05)
g.rod("Shaft", (0, 8.0 - 8.0 + H + 0.4, 0.0), (0, H + 0.4, 0.45), 0.06, steel, mill, 8)
g.rod("TailBoom", (0, H + 0.4, -0.2), (0, H + 0.55, -2.0), 0.04, steel, mill)
vane = g.box("TailVane", (0, H + 0.65, -2.2), (0.04, 0.9, 1.1), red, mill, 0.02)
g.finish(mill, "Windmill.Body")
props.export("windmill.glb")
