# The dryer on the wash bench: a blue pet dryer with a nozzle to the front (+z), a grip and a
# white switch, standing on its grip's foot (0.2 x 0.25 x 0.3 m, the game's tool). Origin: its
# foot, on the bench.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("Dryer")
blue = props.material("Body", (0.25, 0.35, 0.75), 0.35)
dark = props.material("Grip", (0.15, 0.16, 0.2), 0.7)
white = props.material("Switch", (0.97, 0.97, 0.97), 0.4)
props.gcyl("Body", (0, 0.18, -0.02), 0.075, 0.2, blue, "z", 20)
props.gcyl("Back", (0, 0.18, -0.125), 0.065, 0.02, dark, "z", 20)
props.gcyl("Nozzle", (0, 0.18, 0.12), 0.045, 0.08, blue, "z", 16)
props.gbox("Grip", (0, 0.07, -0.03), (0.05, 0.14, 0.06), dark, 0.015)
props.gbox("Foot", (0, 0.01, -0.03), (0.12, 0.02, 0.1), dark, 0.008)
props.gbox("Switch", (0, 0.11, 0.003), (0.025, 0.03, 0.012), white, 0.005)
props.merged(root)
props.export("tool_dryer.glb")
