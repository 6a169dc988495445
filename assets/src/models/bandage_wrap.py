# The bandage once wrapped round the animal on the exam table: a band of white gauze with a blue
# stripe and a clip, 0.5 m across and 0.12 m high (the game's shape). Origin: its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("BandageWrap")
gauze = props.material("Gauze", (0.97, 0.97, 0.95), 0.9)
stripe = props.material("Stripe", (0.3, 0.55, 0.9), 0.7)
props.gbowl("Band", (0, -0.06, 0), 0.25, 0.25, 0.12, 0.025, gauze, vertices=32)
props.gring("Stripe", (0, 0.0, 0), 0.25, 0.008, stripe, segments=(32, 4))
props.gbox("Clip", (0, 0.0, 0.252), (0.06, 0.05, 0.01), props.material(
    "Clip", (0.75, 0.77, 0.8), 0.3, 0.8), 0.004)
props.merged(root)
props.export("bandage_wrap.glb")
