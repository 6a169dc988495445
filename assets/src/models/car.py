# The traffic cars on the road outside the gate: a rounded hatchback in the colour the make
# script gives, with wheels that turn. Its origin is the game object's, 0.6 m above the road;
# the game's car is 4 m long.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
from mathutils import Vector  # noqa: E402


def build(out_name, paint_colour):
    props.clear()
    paint = props.material("Paint", paint_colour, 0.3, 0.1)
    glass = props.material("Glass", (0.12, 0.17, 0.24), 0.1)
    dark = props.material("Trim", (0.12, 0.12, 0.13), 0.7)
    lamp = props.material("Lamp", (1.0, 0.95, 0.78), 0.2)
    tail = props.material("TailLamp", (0.75, 0.05, 0.05), 0.3)
    car = props.root("Car")
    g = -0.6
    props.box("Body", (0, 0.05, g + 0.55), (1.75, 3.9, 0.6), paint, 0.18, car, 3)
    props.box("Cabin", (0, 0.35, g + 1.05), (1.55, 2.1, 0.55), paint, 0.2, car, 3)
    props.box("Windscreen", (0, -0.72, g + 1.05), (1.4, 0.12, 0.45), glass, 0.04, car)
    props.box("RearWindow", (0, 1.42, g + 1.05), (1.3, 0.1, 0.4), glass, 0.04, car)
    for sx in (1, -1):
        props.box("Windows", (sx * 0.78, 0.35, g + 1.07), (0.04, 1.8, 0.38), glass, 0.02, car)
        props.box("Headlight", (sx * 0.6, -1.92, g + 0.62), (0.35, 0.06, 0.14), lamp, 0.03, car)
        props.box("TailLight", (sx * 0.65, 2.0, g + 0.65), (0.3, 0.05, 0.12), tail, 0.02, car)
    props.box("Bumper", (0, -1.95, g + 0.35), (1.7, 0.12, 0.16), dark, 0.04, car)
    props.box("RearBumper", (0, 2.02, g + 0.35), (1.7, 0.12, 0.16), dark, 0.04, car)
    for name, x, y in (("Wheel.FL", -0.8, -1.25), ("Wheel.FR", 0.8, -1.25),
                       ("Wheel.RL", -0.8, 1.3), ("Wheel.RR", 0.8, 1.3)):
        props.wheel(name, Vector((x, y, g + 0.33)), 0.33, 0.24, car)
    props.export(out_name)
