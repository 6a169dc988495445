# The low table in front of the office cupboard where the dog food and water are set out: a
# wooden top 0.6 x 1.8 m at 0.83 m (the game's shelf) on four legs with a stretcher. Made with
# its length along the game's z; origin on the floor under its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("SupplyTable")
wood = props.material("Wood", (0.72, 0.52, 0.32), 0.6)
dark = props.material("Leg", (0.42, 0.28, 0.17), 0.6)
props.gbox("Top", (0, 0.8, 0), (0.6, 0.06, 1.8), wood, 0.015)
for x in (-0.25, 0.25):
    for z in (-0.82, 0.82):
        props.gbox("Leg", (x, 0.385, z), (0.05, 0.77, 0.05), dark, 0.0)
    props.gbox("Stretcher", (x, 0.15, 0), (0.03, 0.04, 1.6), dark, 0.0)
props.merged(root)
props.export("supply_table.glb")
