# The office cupboard where the dog food and water are kept: a tall wooden cupboard (2.0 m wide,
# 2.0 m tall, 0.8 m deep, the game's block) with two panelled doors, brass knobs, a plinth and a
# cornice, and a paw print on each door. Made facing the game's +z; origin on the floor under
# its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("Cupboard")
wood = props.material("Wood", (0.62, 0.42, 0.25), 0.6)
door = props.material("Door", (0.7, 0.5, 0.31), 0.55)
trim = props.material("Trim", (0.42, 0.28, 0.17), 0.6)
brass = props.material("Knob", (0.85, 0.68, 0.3), 0.3, 0.8)
paw = props.material("Paw", (0.95, 0.88, 0.72), 0.7)
props.gbox("Carcass", (0, 1.0, -0.02), (2.0, 1.9, 0.76), wood, 0.02)
props.gbox("Plinth", (0, 0.05, 0.0), (1.96, 0.1, 0.76), trim, 0.01)
props.gbox("Cornice", (0, 1.96, 0.01), (2.06, 0.08, 0.8), trim, 0.02)
for side in (-1, 1):
    x = side * 0.49
    props.gbox("Door", (x, 1.0, 0.37), (0.95, 1.76, 0.04), door, 0.015)
    props.gbox("Panel", (x, 1.32, 0.395), (0.72, 0.8, 0.015), wood, 0.01)
    props.gbox("Panel", (x, 0.5, 0.395), (0.72, 0.5, 0.015), wood, 0.01)
    props.gblob("Knob", (side * 0.07, 1.0, 0.41), (0.03, 0.03, 0.025), brass)
    # The paw print: a pad and four toes on the upper panel.
    for dx, dy, r in ((0, -0.05, 0.08), (-0.09, 0.06, 0.032), (-0.03, 0.1, 0.032),
                      (0.03, 0.1, 0.032), (0.09, 0.06, 0.032)):
        props.gcyl("Paw", (x + dx, 1.32 + dy, 0.405), r, 0.01, paw, "z", 14)
props.merged(root)
props.export("cupboard.glb")
