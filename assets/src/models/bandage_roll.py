# A roll of bandage, as the player carries it to the exam table: a white gauze roll with its end
# hanging loose, in a 0.3 m cube (the game's pickup). Origin: its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("BandageRoll")
gauze = props.material("Gauze", (0.97, 0.97, 0.95), 0.9)
core = props.material("Core", (0.8, 0.78, 0.72), 0.8)
stripe = props.material("Stripe", (0.3, 0.55, 0.9), 0.7)
props.gcyl("Roll", (0, -0.02, 0), 0.11, 0.16, gauze, "x", 24)
props.gcyl("Core", (0, -0.02, 0), 0.035, 0.162, core, "x", 12)
props.gcyl("Stripe", (0, -0.02, 0), 0.1105, 0.02, stripe, "x", 24)
props.gbox("Tail", (0, -0.12, 0.13), (0.16, 0.006, 0.12), gauze, 0.0)
props.merged(root)
props.export("bandage_roll.glb")
