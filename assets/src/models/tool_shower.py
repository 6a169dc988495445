# The hand shower on the wash bench: a chrome handle with a blue head, standing on the bench
# (0.12 x 0.3 x 0.12 m, the game's tool). Origin: its foot, on the bench.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("HandShower")
chrome = props.material("Chrome", (0.82, 0.84, 0.87), 0.2, 0.9)
blue = props.material("Head", (0.3, 0.62, 0.78), 0.35)
props.gcyl("Foot", (0, 0.01, 0), 0.06, 0.02, chrome, "y", 16)
props.gcyl("Handle", (0, 0.11, 0), 0.022, 0.2, chrome, "y", 12)
# The head leans forward off the handle's top, its sprinkling face to the front.
a = props.gbowl("Head", (0, 0.2, 0), 0.035, 0.06, 0.09, 0.01, blue, vertices=20)
b = props.gdisc("Face", (0, 0.285, 0), 0.052, 0.008, chrome, vertices=20)
head = props.join([a, b], "Head")
props.bpy.context.scene.cursor.location = props.g(0, 0.2, 0)
props.bpy.ops.object.origin_set(type="ORIGIN_CURSOR")
props.turn(head, pitch=35)
props.merged(root)
props.export("tool_shower.glb")
