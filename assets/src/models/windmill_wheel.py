# The windmill's wheel: a ring of sixteen slanted sheet-metal blades between two rims, on a hub.
# It turns about the game's x axis (the game's rotor object faces its hub along its own x); its
# origin is the hub; 5 m across.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
steel = props.material("Steel", (0.72, 0.74, 0.76), 0.45, 0.6)
blade_mat = props.material("Blade", (0.92, 0.92, 0.9), 0.5, 0.3)
tip = props.material("BladeTip", (0.80, 0.16, 0.12), 0.5)
wheel = props.root("Wheel")
g.disc("Hub", (0, 0, 0), 0.2, 0.3, steel, wheel, "x", 12)
R0, R1 = 0.7, 2.5
n = 16
for i in range(n):
    a = 2 * math.pi * i / n
    r = (R0 + R1) / 2
    # In the wheel's plane (the game's y-z), each blade pitched about its own length.
    y, z = r * math.cos(a), r * math.sin(a)
    b = g.box("Blade", (0, y, z), (0.02, R1 - R0, 0.42), blade_mat, wheel, 0.0)
    t = g.box("Tip", (0, (R1 - 0.12) * math.cos(a), (R1 - 0.12) * math.sin(a)), (0.03, 0.24, 0.44),
              tip, wheel, 0.0)
    # Pitched 30 degrees about its own length first, then turned out along its radius.
    for o in (b, t):
        o.rotation_mode = "ZXY"
        o.rotation_euler = (a, 0, 0.5)
    g.rod("Spoke", (0, 0, 0), (0, R0 * math.cos(a), R0 * math.sin(a)), 0.025, steel, wheel, 4)
for rr in (R0, R1):
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        g.rod("Rim", (0, rr * math.cos(a0), rr * math.sin(a0)), (0, rr * math.cos(a1), rr * math.sin(a1)),
              0.03, steel, wheel, 4)
g.finish(wheel, "Wheel.Body")
props.export("windmill_wheel.glb")
