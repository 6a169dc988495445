# The hospital's computer: a monitor with the care records on a wheeled stand, facing the room
# (made facing the game's +z, turned to face -x as it stands by the east wall). Origin: the
# floor under the monitor, which is the game's 0.1 x 0.6 x 0.9 m block 1.1 m up.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("HospitalComputer")
props.monitor((0, 0.8, 0), (0.55, 0.85, 0.75), 0.05)
steel = props.material("Steel", (0.75, 0.77, 0.8), 0.3, 0.7)
dark = props.material("Wheel", (0.15, 0.15, 0.17), 0.8)
props.gbox("Tray", (0, 0.78, 0.05), (0.6, 0.03, 0.45), steel, 0.01)
props.gcyl("Pole", (0, 0.4, 0.0), 0.03, 0.78, steel, "y", 12)
# An H of feet on four casters.
props.gbox("Foot", (0, 0.06, 0), (0.04, 0.03, 0.44), steel, 0.01)
for z in (-0.2, 0.2):
    props.gbox("Foot", (0, 0.06, z), (0.54, 0.03, 0.04), steel, 0.01)
    for x in (-0.25, 0.25):
        props.gcyl("Caster", (x, 0.03, z), 0.03, 0.025, dark, "x", 10)
props.turn(props.merged(root), yaw=-90)
props.export("hospital_computer.glb")
