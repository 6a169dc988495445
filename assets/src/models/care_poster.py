# A poster for the hospital's wall, 0.7 x 1.0 m in a thin frame: a red cross over a big paw and
# a heart, the shelter's sign for care. Its back is at the origin, its face towards the game's
# +z; the origin is the poster's middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("CarePoster")
frame = props.material("Frame", (0.3, 0.55, 0.7), 0.5)
paper = props.material("Paper", (0.98, 0.97, 0.93), 0.8)
red = props.material("Cross", (0.88, 0.12, 0.12), 0.5)
paw = props.material("Paw", (0.95, 0.6, 0.25), 0.7)
props.gbox("Frame", (0, 0, 0.01), (0.7, 1.0, 0.02), frame, 0.005)
props.gbox("Paper", (0, 0, 0.022), (0.62, 0.92, 0.004), paper, 0.0)
props.gbox("CrossA", (0, 0.25, 0.026), (0.26, 0.08, 0.004), red, 0.0)
props.gbox("CrossB", (0, 0.25, 0.026), (0.08, 0.26, 0.004), red, 0.0)
props.gcyl("PawPad", (0, -0.18, 0.026), 0.1, 0.004, paw, "z", 20)
for x, y in ((-0.12, -0.03), (-0.045, 0.02), (0.045, 0.02), (0.12, -0.03)):
    props.gcyl("PawToe", (x, y, 0.026), 0.035, 0.004, paw, "z", 12)
for x in (-0.03, 0.03):
    props.gcyl("Heart", (x, -0.19, 0.029), 0.032, 0.004, red, "z", 12)
heart = props.gbox("HeartTip", (0, -0.22, 0.029), (0.06, 0.06, 0.004), red, 0.0)
props.turn(heart, roll=45)
props.merged(root)
props.export("care_poster.glb")
