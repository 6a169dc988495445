# The delivery drone: a dark body with four arms, four rotors that spin ("Rotor.1".."Rotor.4",
# each turning about its own upright axis) and the hook its parcel hangs from (the parcel is a
# model of its own, drone_parcel.glb, as the drone lets it go). Its origin is the game
# object's: the game's drone is 1.2 x 0.3 x 1.2 m about it.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
from mathutils import Vector  # noqa: E402

props.clear()
shell = props.material("Shell", (0.2, 0.21, 0.25), 0.4, 0.2)
accent = props.material("Accent", (0.95, 0.55, 0.1), 0.4)
blade = props.material("Blade", (0.85, 0.86, 0.88), 0.5)
drone = props.root("Drone")
props.box("Body", (0, 0, 0.02), (0.5, 0.5, 0.16), shell, 0.05, drone, 3)
props.box("Top", (0, 0, 0.12), (0.3, 0.3, 0.06), accent, 0.03, drone)
for i, (x, y) in enumerate(((0.42, 0.42), (-0.42, 0.42), (-0.42, -0.42), (0.42, -0.42))):
    arm = props.box("Arm%d" % (i + 1), (x / 2, y / 2, 0.03), (0.1, 0.62, 0.05), shell, 0.01, drone)
    arm.rotation_euler = (0, 0, math.atan2(-x, y))
    props.cylinder("Motor%d" % (i + 1), (x, y, 0.06), 0.05, 0.08, accent, "z", 12, drone)
    hub = props.cylinder("Rotor.%d" % (i + 1), (x, y, 0.11), 0.025, 0.03, shell, "z", 8)
    a = props.box("BladeA", (x, y, 0.11), (0.42, 0.05, 0.01), blade, 0.0)
    b = props.box("BladeB", (x, y, 0.11), (0.05, 0.42, 0.01), blade, 0.0)
    rotor = props.join([hub, a, b], "Rotor.%d" % (i + 1))
    # Its origin on its own axle, so it spins in place.
    bpy = props.bpy
    bpy.context.scene.cursor.location = (x, y, 0.11)
    bpy.ops.object.origin_set(type="ORIGIN_CURSOR")
    rotor.parent = drone
props.box("Hook", (0, 0, -0.05), (0.04, 0.04, 0.1), shell, 0.0, drone)
props.box("Claw", (0, 0, -0.1), (0.16, 0.04, 0.03), shell, 0.0, drone)
props.export("drone.glb")
