# The ambulance: a white box van with a red band and crosses, a light bar on the cab that
# flashes (the "Flash" parts) while it drives, and four wheels that turn and steer.
# Its origin is the game object's: the body's collider is 2.2 x 1.8 x 5 m about (0, 0.45, 0),
# so the ground is 0.5 m below the origin.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
from mathutils import Vector  # noqa: E402

props.clear()
white = props.material("Paint", (0.93, 0.94, 0.95), 0.35)
red = props.material("Livery", (0.82, 0.08, 0.08), 0.4)
glass = props.material("Glass", (0.12, 0.18, 0.25), 0.1)
dark = props.material("Trim", (0.15, 0.15, 0.17), 0.7)
lamp = props.material("Lamp", (1.0, 0.95, 0.75), 0.2)
blue_flash = props.material("FlashBlue", (0.15, 0.35, 1.0), 0.2)
red_flash = props.material("FlashRed", (1.0, 0.12, 0.1), 0.2)

body = props.root("Ambulance")
g = -0.5  # the ground
props.box("Box", (0, 0.55, g + 1.2), (2.15, 3.9, 1.6), white, 0.08, body)
props.box("Cab", (0, -1.75, g + 0.95), (2.05, 1.5, 1.1), white, 0.12, body)
props.box("Hood", (0, -2.3, g + 0.7), (2.0, 0.5, 0.55), white, 0.1, body)
props.box("Windscreen", (0, -2.5, g + 1.22), (1.8, 0.06, 0.5), glass, 0.02, body)
for sx in (1, -1):
    props.box("SideWindow", (sx * 1.03, -1.6, g + 1.25), (0.04, 0.8, 0.45), glass, 0.02, body)
    # The red band along each side and a cross on the box.
    props.box("Band", (sx * 1.085, 0.2, g + 0.95), (0.04, 4.6, 0.22), red, 0.0, body)
    props.box("CrossA", (sx * 1.085, 0.8, g + 1.55), (0.04, 0.8, 0.24), red, 0.0, body)
    props.box("CrossB", (sx * 1.085, 0.8, g + 1.55), (0.04, 0.24, 0.8), red, 0.0, body)
    props.box("Headlight", (sx * 0.7, -2.56, g + 0.75), (0.35, 0.04, 0.18), lamp, 0.02, body)
    props.box("Mirror", (sx * 1.15, -2.0, g + 1.15), (0.12, 0.06, 0.2), dark, 0.02, body)
props.box("BackCross", (0, 2.51, g + 1.55), (0.7, 0.04, 0.22), red, 0.0, body)
props.box("BackCrossB", (0, 2.51, g + 1.55), (0.22, 0.04, 0.7), red, 0.0, body)
props.box("Bumper", (0, -2.58, g + 0.45), (2.05, 0.12, 0.2), dark, 0.03, body)
props.box("RearBumper", (0, 2.55, g + 0.42), (2.1, 0.12, 0.18), dark, 0.03, body)
props.box("Skirt", (0, 0.2, g + 0.38), (2.1, 4.8, 0.2), dark, 0.03, body)
# The light bar: a base and two lamps that take turns while the ambulance drives.
props.box("LightBar", (0, -1.6, g + 1.56), (1.3, 0.35, 0.1), dark, 0.03, body)
props.box("FlashBlue", (-0.35, -1.6, g + 1.68), (0.55, 0.3, 0.16), blue_flash, 0.05, body)
props.box("FlashRed", (0.35, -1.6, g + 1.68), (0.55, 0.3, 0.16), red_flash, 0.05, body)
for name, x, y in (("Wheel.FL", -0.95, -1.7), ("Wheel.FR", 0.95, -1.7),
                   ("Wheel.RL", -0.95, 1.55), ("Wheel.RR", 0.95, 1.55)):
    props.wheel(name, Vector((x, y, g + 0.38)), 0.38, 0.3, body)
props.export("ambulance.glb")
