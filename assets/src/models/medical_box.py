# The medical kit the drone brings: a white case 0.6 x 0.4 x 0.5 m (the game's block) with a red
# cross on its lid and front, a red band, a carrying handle and two latches. Origin: its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("MedicalBox")
white = props.material("Case", (0.96, 0.96, 0.97), 0.35)
red = props.material("Cross", (0.88, 0.12, 0.12), 0.4)
dark = props.material("Handle", (0.2, 0.2, 0.22), 0.6)
steel = props.material("Latch", (0.75, 0.77, 0.8), 0.3, 0.8)
props.gbox("Case", (0, 0, 0), (0.58, 0.38, 0.48), white, 0.05, segments=3)
props.gbox("Band", (0, 0.06, 0), (0.6, 0.04, 0.5), red, 0.015)
for a, b in (((0.24, 0.006, 0.08), (0.08, 0.006, 0.24)),):
    props.gbox("LidCross", (0, 0.192, 0), a, red, 0.0)
    props.gbox("LidCross", (0, 0.192, 0), b, red, 0.0)
props.gbox("FrontCross", (0, -0.07, 0.242), (0.16, 0.05, 0.006), red, 0.0)
props.gbox("FrontCross", (0, -0.07, 0.242), (0.05, 0.16, 0.006), red, 0.0)
props.gbox("Handle", (0, 0.23, 0), (0.24, 0.03, 0.04), dark, 0.012)
for x in (-0.1, 0.1):
    props.gbox("HandleFoot", (x, 0.205, 0), (0.03, 0.03, 0.04), dark, 0.008)
    props.gbox("Latch", (x * 1.8, 0.06, 0.252), (0.05, 0.07, 0.012), steel, 0.006)
props.merged(root)
props.export("medical_box.glb")
