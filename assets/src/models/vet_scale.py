# The hospital's scale for weighing the animals: a low platform 0.8 x 0.6 m with a rubber mat and
# a post with a round dial at its head end (+z). Origin: the floor under the platform's middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("VetScale")
steel = props.material("Steel", (0.78, 0.8, 0.83), 0.3, 0.7)
mat = props.material("Mat", (0.25, 0.5, 0.6), 0.9)
dial = props.material("Dial", (0.97, 0.97, 0.95), 0.4)
needle = props.material("Needle", (0.88, 0.15, 0.12), 0.4)
props.gbox("Platform", (0, 0.035, 0), (0.8, 0.07, 0.6), steel, 0.02)
props.gbox("Mat", (0, 0.074, -0.03), (0.7, 0.01, 0.48), mat, 0.0)
props.gbox("Post", (0, 0.5, 0.27), (0.06, 0.86, 0.05), steel, 0.01)
props.gcyl("DialCase", (0, 0.95, 0.27), 0.14, 0.06, steel, "z", 24)
props.gcyl("Dial", (0, 0.95, 0.24), 0.12, 0.01, dial, "z", 24)
props.gbox("Needle", (0.03, 0.98, 0.233), (0.09, 0.012, 0.004), needle, 0.0)
props.turn(props.bpy.context.active_object, roll=-30)
props.merged(root)
props.export("vet_scale.glb")
