# A jug of water: a pale blue canister 0.28 x 0.45 x 0.22 m (the game's container) with a
# handle in its top, a dark blue screw cap and a drop on its label. Origin: its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("WaterJug")
jug = props.material("Jug", (0.55, 0.78, 0.95), 0.15)
cap = props.material("Cap", (0.12, 0.3, 0.7), 0.4)
label = props.material("Label", (0.97, 0.98, 1.0), 0.6)
props.gbox("Jug", (0, -0.04, 0), (0.27, 0.36, 0.21), jug, 0.05, segments=3)
props.gbox("Shoulder", (0.0, 0.15, 0), (0.2, 0.06, 0.16), jug, 0.03, segments=3)
props.gbox("Handle", (-0.05, 0.2, 0), (0.1, 0.04, 0.05), jug, 0.015)
props.gcyl("Neck", (0.07, 0.19, 0), 0.03, 0.04, jug, "y", 12)
props.gcyl("Cap", (0.07, 0.215, 0), 0.035, 0.03, cap, "y", 12)
props.gbox("Label", (0, -0.04, 0.106), (0.18, 0.16, 0.006), label, 0.0)
props.gblob("Drop", (0, -0.05, 0.11), (0.035, 0.045, 0.005), cap)
props.gcyl("DropTip", (0, -0.005, 0.11), 0.012, 0.005, cap, "z", 8)
props.merged(root)
props.export("water_jug.glb")
