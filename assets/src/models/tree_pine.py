# A fir: a straight trunk under three stacked cones of needles. Its origin is on the ground at
# the trunk; about 7 m tall and 3.6 m across at the bottom.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
bark = props.material("Bark", (0.38, 0.27, 0.18), 0.9)
needles = props.material("Needles", (0.16, 0.40, 0.24), 0.85)
tree = props.root("Fir")
g.rod("Trunk", (0, 0, 0), (0, 2.0, 0), 0.2, bark, tree, 8)
for base, r, h, mat in ((1.3, 1.8, 2.6, needles), (2.8, 1.45, 2.4, needles), (4.2, 1.05, 2.6, needles)):
    g.cone("Needles", (0, base, 0), r, h, mat, tree, 9)
g.finish(tree, "Fir.Body")
props.export("tree_pine.glb")
