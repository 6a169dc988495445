# The building crane across the road: a square lattice mast of four chords with zigzag braces on
# a concrete foot, 14 m up to the slewing ring; the jib is a model of its own (crane_jib.glb),
# turned by the game. Its origin is on the ground at the mast's foot.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
yellow = props.material("CraneYellow", (0.96, 0.72, 0.12), 0.5, 0.2)
concrete = props.material("Concrete", (0.66, 0.65, 0.62), 0.9)
dark = props.material("CraneDark", (0.2, 0.2, 0.22), 0.6, 0.4)
crane = props.root("Crane")
g.box("Foot", (0, 0.3, 0), (3.0, 0.6, 3.0), concrete, crane, 0.04)
H, h = 13.6, 0.4  # the mast's height, its half width
corners = [(-h, -h), (h, -h), (h, h), (-h, h)]
for x, z in corners:
    g.rod("Chord", (x, 0.6, z), (x, H, z), 0.06, yellow, crane, 6)
step = 1.2
y = 0.6
while y + step <= H + 0.01:
    for j in range(4):
        (ax, az), (bx, bz) = corners[j], corners[(j + 1) % 4]
        lo, hi = (y, y + step) if j % 2 == 0 else (y + step, y)
        g.rod("Brace", (ax, lo, az), (bx, hi, bz), 0.03, yellow, crane, 4)
        g.rod("Tie", (ax, y, az), (bx, y, bz), 0.03, yellow, crane, 4)
    y += step
g.box("Ring", (0, H + 0.15, 0), (1.2, 0.3, 1.2), dark, crane, 0.04)
g.finish(crane, "Crane.Body")
props.export("crane.glb")
