# The crane's turning top, on the slewing ring: the operator's cab, the apex with its ties, the
# lattice jib reaching 9 m out along the game's +x with the trolley and the hook on its cable,
# and the counter-jib with its concrete weights behind. Its origin is the ring's top.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
yellow = props.material("CraneYellow", (0.96, 0.72, 0.12), 0.5, 0.2)
concrete = props.material("Concrete", (0.66, 0.65, 0.62), 0.9)
dark = props.material("CraneDark", (0.2, 0.2, 0.22), 0.6, 0.4)
glass = props.material("CabGlass", (0.25, 0.4, 0.5), 0.1)
red = props.material("HookRed", (0.85, 0.15, 0.1), 0.5)
jib = props.root("Jib")
REACH, BACK, W, D = 9.0, -4.0, 0.35, 0.7  # the jib's reach, the counter-jib's, half width, depth
g.box("Cab", (0.6, 0.0, 0.8), (1.1, 1.2, 1.1), yellow, jib, 0.05)
g.box("CabWindow", (1.16, 0.1, 0.8), (0.02, 0.6, 0.9), glass, jib, 0.0)
g.box("Turntable", (0, -0.05, 0), (1.4, 0.2, 1.4), dark, jib, 0.03)
# The jib: a triangular lattice, two bottom chords and one on top.
for z in (-W, W):
    g.rod("Chord", (0.5, 0.2, z), (REACH, 0.2, z), 0.05, yellow, jib, 6)
g.rod("TopChord", (0.5, 0.2 + D, 0), (REACH, 0.2 + 0.15, 0), 0.05, yellow, jib, 6)
x = 0.5
while x < REACH - 0.5:
    for z in (-W, W):
        top = 0.2 + D - (D - 0.15) * (x + 0.5 - 0.5) / (REACH - 0.5)
        g.rod("Brace", (x, 0.2, z), (x + 0.5, top, 0), 0.025, yellow, jib, 4)
        g.rod("Brace", (x + 0.5, top, 0), (x + 1.0, 0.2, z), 0.025, yellow, jib, 4)
    g.rod("Tie", (x, 0.2, -W), (x, 0.2, W), 0.025, yellow, jib, 4)
    x += 1.0
# The counter-jib with its weights, and the apex with the ties to both ends.
for z in (-W, W):
    g.rod("Counter", (0, 0.2, z), (BACK, 0.2, z), 0.06, yellow, jib, 6)
g.box("Walkway", ((BACK + 0) / 2, 0.25, 0), (abs(BACK), 0.05, 2 * W), dark, jib, 0.0)
for i in range(3):
    g.box("Weight", (BACK + 0.35 + i * 0.55, -0.2, 0), (0.5, 1.0, 1.0), concrete, jib, 0.03)
g.rod("Apex", (0, 0.2, 0), (0, 3.0, 0), 0.08, yellow, jib, 6)
g.rod("TieFront", (0, 3.0, 0), (REACH * 0.65, 0.2 + D * 0.55, 0), 0.02, dark, jib, 4)
g.rod("TieBack", (0, 3.0, 0), (BACK, 0.25, 0), 0.02, dark, jib, 4)
# The trolley, the cable and the hook.
g.box("Trolley", (6.0, 0.1, 0), (0.6, 0.2, 0.8), dark, jib, 0.02)
g.rod("Cable", (6.0, 0.0, 0), (6.0, -5.0, 0), 0.015, dark, jib, 4)
g.box("HookBlock", (6.0, -5.2, 0), (0.35, 0.4, 0.2), red, jib, 0.03)
g.rod("Hook", (6.0, -5.4, 0), (6.0, -5.7, 0.12), 0.035, dark, jib, 6)
g.finish(jib, "Jib.Body")
props.export("crane_jib.glb")
