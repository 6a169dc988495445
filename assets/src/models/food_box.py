# The food delivery the drone brings: a cardboard box 0.6 x 0.4 x 0.5 m (the game's block) with
# flaps, blue tape across its top and a bone printed on its sides. Origin: its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("FoodBox")
card = props.material("Cardboard", (0.78, 0.6, 0.38), 0.9)
edge = props.material("Edge", (0.66, 0.49, 0.3), 0.9)
tape = props.material("Tape", (0.2, 0.45, 0.85), 0.5)
bone = props.material("Bone", (0.98, 0.96, 0.9), 0.7)
props.gbox("Box", (0, 0, 0), (0.6, 0.4, 0.5), card, 0.012)
props.gbox("Seam", (0, 0.201, 0), (0.6, 0.004, 0.012), edge, 0.0)
props.gbox("Tape", (0, 0.202, 0), (0.14, 0.006, 0.52), tape, 0.0)
props.gbox("TapeFront", (0, 0.12, 0.251), (0.14, 0.16, 0.006), tape, 0.0)
props.gbox("TapeBack", (0, 0.12, -0.251), (0.14, 0.16, 0.006), tape, 0.0)
# A bone on each side: a bar with two knobs at each end.
for side in (-1, 1):
    x = side * 0.302
    props.gbox("Bone", (x, -0.04, 0), (0.006, 0.05, 0.2), bone, 0.0)
    for z in (-0.1, 0.1):
        for y in (-0.065, -0.015):
            props.gcyl("BoneEnd", (x, y, z), 0.03, 0.006, bone, "x", 12)
props.merged(root)
props.export("food_box.glb")
