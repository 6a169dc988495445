# A bag of dog food: an orange bag 0.28 x 0.45 x 0.22 m (the game's container) with a rolled-up
# top, a white label and a brown bone on it. Origin: its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("FoodBag")
bag = props.material("Bag", (0.92, 0.55, 0.18), 0.6)
fold = props.material("Fold", (0.8, 0.45, 0.12), 0.6)
label = props.material("Label", (0.98, 0.95, 0.88), 0.7)
bone = props.material("Bone", (0.55, 0.33, 0.15), 0.7)
props.gbox("Bag", (0, -0.03, 0), (0.27, 0.38, 0.2), bag, 0.06, segments=3)
props.gbox("Top", (0, 0.18, 0), (0.26, 0.06, 0.08), fold, 0.025, segments=3)
props.gcyl("Roll", (0, 0.2, 0), 0.03, 0.27, fold, "x", 12)
props.gbox("Label", (0, -0.04, 0.101), (0.2, 0.17, 0.006), label, 0.0)
props.gbox("Bone", (0, -0.04, 0.106), (0.09, 0.025, 0.004), bone, 0.0)
for x in (-0.05, 0.05):
    for y in (-0.055, -0.025):
        props.gcyl("BoneEnd", (x, y, 0.106), 0.018, 0.004, bone, "z", 12)
props.merged(root)
props.export("food_bag.glb")
