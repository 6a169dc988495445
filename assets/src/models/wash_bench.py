# The wash station's bench, where the tools wait: a wooden top (2.8 x 0.9 x 0.6 m, the game's
# block) on four legs with a shelf of folded towels underneath. Origin: under its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("WashBench")
wood = props.material("Wood", (0.66, 0.46, 0.28), 0.7)
leg = props.material("Leg", (0.5, 0.34, 0.2), 0.7)
towels = [props.material("TowelA", (0.98, 0.75, 0.3), 0.95),
          props.material("TowelB", (0.45, 0.75, 0.85), 0.95),
          props.material("TowelC", (0.95, 0.55, 0.6), 0.95)]
props.gbox("Top", (0, 0.86, 0), (2.8, 0.08, 0.6), wood, 0.02)
for x in (-1.3, 1.3):
    for z in (-0.22, 0.22):
        props.gbox("Leg", (x, 0.41, z), (0.08, 0.82, 0.08), leg, 0.015)
props.gbox("Shelf", (0, 0.22, 0), (2.66, 0.04, 0.5), wood, 0.01)
for i, x in enumerate((-0.9, -0.3, 0.3, 0.9)):
    for j in range(2 + i % 2):
        props.gbox("Towel", (x, 0.28 + j * 0.085, 0), (0.42, 0.08, 0.36), towels[(i + j) % 3],
                   0.03)
props.merged(root)
props.export("wash_bench.glb")
