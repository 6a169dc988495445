# The hospital's supply shelf, where the medical kits go: a low wooden shelf unit 3.0 m long,
# 1.0 m tall and 1.0 m deep (the game's block) with two open shelves holding bottles, a jar of
# treats and folded blankets. Made facing the game's +z; origin on the floor under its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("SupplyShelf")
wood = props.material("Wood", (0.66, 0.46, 0.28), 0.6)
back = props.material("Back", (0.55, 0.38, 0.23), 0.7)
colours = [props.material("BottleA", (0.3, 0.55, 0.9), 0.3),
           props.material("BottleB", (0.95, 0.95, 0.97), 0.3),
           props.material("BottleC", (0.4, 0.75, 0.45), 0.3)]
blanket = [props.material("BlanketA", (0.95, 0.7, 0.35), 0.95),
           props.material("BlanketB", (0.6, 0.45, 0.8), 0.95)]
props.gbox("Top", (0, 0.98, 0), (3.0, 0.04, 1.0), wood, 0.015)
props.gbox("Back", (0, 0.5, -0.48), (2.96, 0.96, 0.03), back, 0.0)
for x in (-1.48, 0.0, 1.48):
    props.gbox("Side", (x, 0.48, 0), (0.04, 0.96, 1.0), wood, 0.01)
for y in (0.06, 0.5):
    props.gbox("Board", (0, y, 0), (2.96, 0.03, 0.96), wood, 0.01)
# The lower boards' goods: bottles to the left, blankets to the right, in each half.
for i in range(5):
    x = -1.3 + i * 0.2
    h = 0.18 + 0.06 * (i % 2)
    props.gcyl("Bottle", (x, 0.52 + h / 2, 0.1 - 0.08 * (i % 3)), 0.05, h, colours[i % 3], "y",
               12)
    props.gcyl("Cap", (x, 0.52 + h + 0.015, 0.1 - 0.08 * (i % 3)), 0.03, 0.03, colours[1], "y",
               10)
props.gcyl("Jar", (-0.3, 0.64, 0.0), 0.1, 0.24, props.material(
    "Jar", (0.85, 0.92, 0.95), 0.1), "y", 16)
props.gcyl("Lid", (-0.3, 0.775, 0.0), 0.105, 0.03, props.material(
    "Lid", (0.9, 0.3, 0.25), 0.4), "y", 16)
for i in range(3):
    props.gbox("Blanket", (0.75, 0.11 + i * 0.09, 0.0), (0.9, 0.09, 0.7), blanket[i % 2], 0.03)
    props.gbox("Blanket", (-0.75, 0.11 + i * 0.09, 0.0), (0.9, 0.09, 0.7), blanket[(i + 1) % 2],
               0.03)
for i in range(2):
    props.gbox("Towels", (0.6 + i * 0.5, 0.6, 0.0), (0.4, 0.16, 0.5), blanket[i], 0.04)
props.merged(root)
props.export("supply_shelf.glb")
