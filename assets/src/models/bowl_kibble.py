# What a filled food bowl holds: a heap of kibble that fills the bowl (bowl_food) to its rim, its
# origin under the bowl on the floor. The game sinks and narrows it as the dog eats.
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("Kibble")
heap = props.material("Kibble", (0.56, 0.34, 0.16), 0.85)
light = props.material("KibbleLight", (0.7, 0.47, 0.24), 0.85)
dark = props.material("KibbleDark", (0.38, 0.22, 0.1), 0.85)
props.gblob("Heap", (0, 0.08, 0), (0.165, 0.045, 0.165), heap, segments=(20, 8))
random.seed(7)
for i in range(34):
    # On the heap's dome, thinning towards its edge.
    a = random.uniform(0, 2 * math.pi)
    r = 0.145 * math.sqrt(random.uniform(0, 1))
    y = 0.08 + 0.045 * math.sqrt(max(0.0, 1 - (r / 0.165) ** 2))
    piece = props.gblob("Piece", (r * math.cos(a), y, r * math.sin(a)), (0.03, 0.018, 0.024),
                        light if i % 2 else dark, subdivisions=1)
    props.turn(piece, random.uniform(0, 360))
props.merged(root)
props.export("bowl_kibble.glb")
