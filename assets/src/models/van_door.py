# The delivery van's sliding rear door: a yellow panel with ribs, a handle, reflectors and the
# number plate. Its origin is the middle of the game's door (2.0 x 2.3 x 0.1 m), which slides
# sideways past the van's right side to open.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402


# Written in the vehicles' axes (props.vehicle_at, props.vehicle_size).
at = props.vehicle_at
size = props.vehicle_size


props.clear()
paint = props.material("Paint", (0.95, 0.80, 0.22), 0.4)
trim = props.material("Trim", (0.16, 0.16, 0.18), 0.7)
stripe = props.material("Stripe", (0.20, 0.45, 0.70), 0.5)
plate = props.material("Plate", (0.95, 0.95, 0.9), 0.5)
reflector = props.material("Reflector", (0.8, 0.1, 0.08), 0.3)
door = props.root("VanDoor")


def part(name, centre, extent, mat, bevel=0.02):
    return props.box(name, at(*centre), size(*extent), mat, bevel, door)


part("Panel", (0, 0, 0), (1.98, 2.28, 0.1), paint, 0.03)
# Outside is -z (the door faces backwards, away from the cab).
for y in (-0.55, 0.35):
    part("Rib", (0, y, -0.06), (1.8, 0.06, 0.03), paint, 0.01)
part("Stripe", (0, -0.15, -0.055), (1.96, 0.14, 0.02), stripe, 0.0)
part("Handle", (-0.7, 0.0, -0.08), (0.06, 0.3, 0.05), trim, 0.01)
part("Plate", (0, -0.85, -0.06), (0.52, 0.12, 0.02), plate, 0.0)
for sx in (1, -1):
    part("Reflector", (sx * 0.8, -0.85, -0.06), (0.18, 0.06, 0.02), reflector, 0.0)
props.join(list(door.children), "Door").parent = door
props.export("van_door.glb")
