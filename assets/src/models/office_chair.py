# The office chair at the desk: a padded seat 0.5 m up (the game's seat block) on a gas column
# and five wheeled feet, its back behind the sitter. Made facing the game's +z (towards the
# desk); origin on the floor under the seat.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("OfficeChair")
pad = props.material("Pad", (0.2, 0.45, 0.72), 0.85)
dark = props.material("Frame", (0.15, 0.15, 0.17), 0.5)
props.gbox("Seat", (0, 0.47, 0), (0.5, 0.08, 0.48), pad, 0.04, segments=3)
props.gbox("Back", (0, 0.82, -0.25), (0.46, 0.5, 0.07), pad, 0.04, segments=3)
props.gbox("Spine", (0, 0.55, -0.25), (0.06, 0.2, 0.04), dark, 0.01)
props.gcyl("Column", (0, 0.28, 0), 0.03, 0.32, dark, "y", 12)
for i in range(5):
    a = 2 * math.pi * i / 5
    x, z = 0.28 * math.sin(a), 0.28 * math.cos(a)
    foot = props.gbox("Foot", (x / 2, 0.08, z / 2), (0.05, 0.03, 0.3), dark, 0.01)
    props.turn(foot, yaw=math.degrees(a))
    props.gblob("Caster", (x, 0.035, z), (0.035, 0.035, 0.025), dark)
props.merged(root)
props.export("office_chair.glb")
