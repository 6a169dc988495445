# A broad-leaved tree: a tapering trunk with two boughs and a crown of faceted leaf clumps.
# Its origin is on the ground at the trunk; about 6 m tall and 4 m across (the game's stand-in
# is a 3 m trunk under a 3.2 m ball).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
bark = props.material("Bark", (0.42, 0.30, 0.20), 0.9)
leaves = props.material("Leaves", (0.30, 0.55, 0.24), 0.8)
tree = props.root("Tree")
g.rod("Trunk", (0, 0, 0), (0, 3.2, 0), 0.24, bark, tree, 8)
g.rod("Root", (0, 0, 0), (0, 0.5, 0), 0.34, bark, tree, 8)
g.rod("Bough", (0, 2.4, 0), (0.9, 3.5, 0.3), 0.12, bark, tree)
g.rod("Bough", (0, 2.6, 0), (-0.8, 3.6, -0.4), 0.11, bark, tree)
for centre, r, mat in (((0, 4.4, 0), 1.7, leaves), ((1.0, 3.9, 0.4), 1.2, leaves),
                       ((-0.9, 4.0, -0.5), 1.25, leaves), ((0.2, 5.3, -0.2), 1.1, leaves),
                       ((-0.3, 3.8, 0.9), 1.0, leaves)):
    g.blob("Crown", centre, r, mat, tree, 0.85)
g.finish(tree, "Tree.Body")
props.export("tree_round.glb")
