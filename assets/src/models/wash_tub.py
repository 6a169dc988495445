# The wash station's tub: a rounded enamel tub the dog stands in (1.7 x 0.5 x 2.3 m outside,
# the game's rims), a rubber mat and a drain, and the shower column at its far end with the
# shower head over the tub's middle, where the rinse's water starts. Origin: the middle of the
# tub's floor; +z runs to the column.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("WashTub")
enamel = props.material("Enamel", (0.94, 0.97, 1.0), 0.25)
skirt = props.material("Skirt", (0.3, 0.62, 0.78), 0.5)
mat = props.material("Mat", (0.36, 0.42, 0.5), 0.95)
chrome = props.material("Chrome", (0.82, 0.84, 0.87), 0.2, 0.9)
head = props.material("ShowerHead", (0.3, 0.62, 0.78), 0.35)
dark = props.material("Drain", (0.2, 0.21, 0.23), 0.6)

w, d, h, t = 1.7, 2.3, 0.5, 0.15
for x in (-1, 1):
    props.gbox("Side", (x * (w - t) / 2, h / 2, 0), (t, h, d), enamel, 0.06, segments=3)
for z in (-1, 1):
    props.gbox("End", (0, h / 2, z * (d - t) / 2), (w - 2 * t + 0.02, h, t), enamel, 0.06,
               segments=3)
props.gbox("Floor", (0, 0.02, 0), (w - 0.1, 0.04, d - 0.1), enamel, 0.01)
props.gbox("Skirt", (0, 0.0175, 0), (w + 0.02, 0.035, d + 0.02), skirt, 0.01)
props.gbox("Mat", (0, 0.045, -0.1), (1.1, 0.02, 1.5), mat, 0.01)
for i in range(7):
    props.gbox("MatRib", (0, 0.056, -0.8 + i * 0.23), (1.0, 0.012, 0.05), dark, 0.0)
props.gcyl("Drain", (0, 0.045, 0.8), 0.07, 0.012, dark, "y", 16)

# The shower: a column at the far end, an arm over the tub and the head pointing down.
col = d / 2 + 0.05
props.gcyl("Column", (0, 1.05, col), 0.035, 2.1, chrome, "y", 12)
props.gcyl("Arm", (0, 2.05, col / 2), 0.03, col, chrome, "z", 12)
props.gcyl("Drop", (0, 1.94, 0), 0.025, 0.22, chrome, "y", 10)
props.gbowl("Head", (0, 1.72, 0), 0.05, 0.16, 0.1, 0.02, head, vertices=24)
props.turn(props.bpy.context.active_object, pitch=180)
props.gdisc("Nozzles", (0, 1.73, 0), 0.14, 0.01, chrome, vertices=24)
props.gbox("Tap", (0, 0.85, col - 0.08), (0.18, 0.05, 0.1), chrome, 0.02)
props.gcyl("TapKnobL", (-0.12, 0.85, col - 0.08), 0.04, 0.05, props.material(
    "Hot", (0.85, 0.2, 0.2), 0.4), "y", 12)
props.gcyl("TapKnobR", (0.12, 0.85, col - 0.08), 0.04, 0.05, props.material(
    "Cold", (0.2, 0.45, 0.9), 0.4), "y", 12)
props.merged(root)
props.export("wash_tub.glb")
