# The shampoo on the wash bench: a pink bottle with a white cap and a label with a bubble
# (0.16 x 0.32 x 0.16 m, the game's tool). Origin: its foot, on the bench.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("Shampoo")
pink = props.material("Bottle", (0.95, 0.45, 0.65), 0.3)
white = props.material("Cap", (0.97, 0.97, 0.97), 0.4)
label = props.material("Label", (0.98, 0.92, 0.95), 0.7)
bubble = props.material("Bubble", (0.45, 0.7, 0.95), 0.3)
props.gbox("Bottle", (0, 0.12, 0), (0.14, 0.24, 0.09), pink, 0.035, segments=3)
props.gcyl("Neck", (0, 0.26, 0), 0.025, 0.04, pink, "y", 12)
props.gcyl("Cap", (0, 0.295, 0), 0.035, 0.05, white, "y", 12)
props.gbox("Nozzle", (0, 0.315, 0.03), (0.02, 0.015, 0.04), white, 0.005)
props.gbox("Label", (0, 0.11, 0.046), (0.11, 0.12, 0.004), label, 0.0)
props.gblob("Bubble", (0.015, 0.12, 0.05), (0.025, 0.025, 0.006), bubble)
props.gblob("Bubble", (-0.025, 0.09, 0.05), (0.015, 0.015, 0.006), bubble)
props.merged(root)
props.export("tool_shampoo.glb")
