# The sponge on the wash bench: a soft yellow block with a green scrubbing side (0.3 x 0.12 x
# 0.2 m, the game's tool). Origin: its foot, on the bench.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("Sponge")
props.gbox("Soft", (0, 0.045, 0), (0.28, 0.09, 0.19), props.material(
    "Sponge", (0.98, 0.85, 0.25), 0.95), 0.035, segments=3)
props.gbox("Scrub", (0, 0.1, 0), (0.28, 0.03, 0.19), props.material(
    "Scrub", (0.3, 0.65, 0.35), 0.95), 0.01)
props.merged(root)
props.export("tool_sponge.glb")
