# The ambulance: a white box van with a red band and crosses, a light bar on the cab that
# flashes (the "Flash" parts) while it drives, and four wheels that turn and steer. The box at
# the back is open: its rear doors stand swung out and its side windows are open frames, so an
# animal riding on its low floor is seen from behind and through the sides.
# Its origin is the game object's: the body's collider is 2.2 x 1.8 x 5 m about (0, 0.45, 0),
# so the ground is 0.5 m below the origin, and the cargo floor's top is 0.37 m below it (where
# the game puts the rescued dog).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
from mathutils import Vector  # noqa: E402


# Written in the vehicles' axes (props.vehicle_at, props.vehicle_size).
at = props.vehicle_at
size = props.vehicle_size


props.clear()
white = props.material("Paint", (0.93, 0.94, 0.95), 0.35)
red = props.material("Livery", (0.82, 0.08, 0.08), 0.4)
glass = props.material("Glass", (0.12, 0.18, 0.25), 0.1)
dark = props.material("Trim", (0.15, 0.15, 0.17), 0.7)
inside = props.material("Inside", (0.78, 0.82, 0.84), 0.6)
floor = props.material("CargoFloor", (0.42, 0.45, 0.48), 0.8)
seat = props.material("Seat", (0.4, 0.45, 0.55), 0.7)
lamp = props.material("Lamp", (1.0, 0.95, 0.75), 0.2)
tail = props.material("TailLamp", (0.75, 0.05, 0.05), 0.3)
blue_flash = props.material("FlashBlue", (0.15, 0.35, 1.0), 0.2)
red_flash = props.material("FlashRed", (1.0, 0.12, 0.1), 0.2)

body = props.root("Ambulance")


def part(name, centre, extent, mat, bevel=0.02):
    return props.box(name, at(*centre), size(*extent), mat, bevel, body)


W = 1.1  # half the width
TOP = 1.35  # the roof's top
BOTTOM = -0.45  # the body's bottom
FLOOR = -0.37  # the cargo floor's top
REAR = -2.5
CAB = 1.0  # where the cab begins
FRONT = 2.5
WALL = 0.07
# The side windows (open frames) and the wheel arches, along z.
WIN_LOW, WIN_HIGH = 0.3, 1.05
WINDOWS = ((-2.3, -0.95), (-0.3, 0.8))
ARCH = (-2.05, -1.05)
ARCH_TOP = 0.32

# --- The cab: bonnet, cab body, windscreen, side windows, lamps, grille.
CAB_LOW = -0.1  # the cab's bottom edge: the front wheels show under it
part("Cab", (0, (CAB_LOW + TOP) / 2, (CAB + 2.0) / 2), (2 * W - 0.05, TOP - CAB_LOW, 2.0 - CAB), white,
     0.1)
part("Bonnet", (0, (CAB_LOW + 0.65) / 2, 2.25), (2 * W - 0.1, 0.65 - CAB_LOW, 0.5), white, 0.1)
part("Chassis", (0, (BOTTOM + 0.05 + CAB_LOW) / 2, 1.75), (1.6, CAB_LOW - BOTTOM - 0.05, 1.5), dark,
     0.0)
part("Windscreen", (0, 0.95, 2.01), (1.8, 0.55, 0.04), glass)
part("Grille", (0, 0.15, 2.51), (1.1, 0.3, 0.03), dark)
part("Bumper", (0, -0.02, 2.55), (2.1, 0.18, 0.12), dark, 0.03)
for sx in (1, -1):
    part("CabWindow", (sx * (W - 0.02), 0.9, 1.5), (0.04, 0.5, 0.75), glass)
    part("Headlight", (sx * 0.75, 0.22, 2.51), (0.32, 0.16, 0.04), lamp)
    part("Mirror", (sx * (W + 0.08), 0.75, 1.85), (0.1, 0.22, 0.08), dark)
    part("CabBand", (sx * (W + 0.01), 0.12, 1.5), (0.03, 0.16, 1.0), red, 0.0)

# --- The box: floor, roof, bulkhead, the sides in pieces round the windows and the arches.
part("Floor", (0, (BOTTOM + FLOOR) / 2, (REAR + CAB) / 2), (2 * W - 0.1, FLOOR - BOTTOM, CAB - REAR),
     floor, 0.0)
part("Roof", (0, TOP - WALL / 2, (REAR + CAB) / 2), (2 * W, WALL, CAB - REAR), white, 0.03)
part("Bulkhead", (0, (FLOOR + TOP) / 2, CAB - WALL / 2), (2 * W - 0.1, TOP - FLOOR, WALL), inside,
     0.0)
part("RoofCrossA", (0, TOP + 0.005, -0.9), (1.0, 0.01, 0.3), red, 0.0)
part("RoofCrossB", (0, TOP + 0.005, -0.9), (0.3, 0.01, 1.0), red, 0.0)
for sx in (1, -1):
    x = sx * (W - WALL / 2)
    # Below the windows: the wall round the wheel arch, then the wall above it.
    for z0, z1 in ((REAR, ARCH[0]), (ARCH[1], CAB)):
        part("Side", (x, (BOTTOM + 0.1 + WIN_LOW) / 2, (z0 + z1) / 2),
             (WALL, WIN_LOW - BOTTOM - 0.1, z1 - z0), white, 0.0)
    part("Side", (x, (ARCH_TOP + WIN_LOW) / 2, (ARCH[0] + ARCH[1]) / 2),
         (WALL, WIN_LOW - ARCH_TOP, ARCH[1] - ARCH[0]), white, 0.0)
    # Above the windows, and the posts between them.
    part("Side", (x, (WIN_HIGH + TOP - WALL) / 2, (REAR + CAB) / 2),
         (WALL, TOP - WALL - WIN_HIGH, CAB - REAR), white, 0.0)
    edges = [REAR] + [z for w in WINDOWS for z in w] + [CAB]
    for z0, z1 in zip(edges[0::2], edges[1::2]):
        part("Post", (x, (WIN_LOW + WIN_HIGH) / 2, (z0 + z1) / 2), (WALL, WIN_HIGH - WIN_LOW, z1 - z0),
             white, 0.0)
    # The window frames, dark, so the open windows read as windows.
    for z0, z1 in WINDOWS:
        for y in (WIN_LOW, WIN_HIGH):
            part("Frame", (sx * (W + 0.005), y, (z0 + z1) / 2), (WALL + 0.02, 0.05, z1 - z0), dark,
                 0.0)
        for z in (z0, z1):
            part("Frame", (sx * (W + 0.005), (WIN_LOW + WIN_HIGH) / 2, z),
                 (WALL + 0.02, WIN_HIGH - WIN_LOW, 0.05), dark, 0.0)
    # The wheel arch's housing inside, and its dark lip outside.
    part("Arch", (sx * (W - 0.2), (FLOOR + ARCH_TOP) / 2, (ARCH[0] + ARCH[1]) / 2),
         (0.36, ARCH_TOP - FLOOR, ARCH[1] - ARCH[0]), inside, 0.03)
    part("ArchLip", (sx * (W + 0.01), ARCH_TOP + 0.02, (ARCH[0] + ARCH[1]) / 2),
         (0.05, 0.06, ARCH[1] - ARCH[0] + 0.1), dark, 0.0)
    # The livery: a red band under the windows and a cross between them.
    part("Band", (sx * (W + 0.012), 0.12, (REAR + CAB) / 2 - 0.02), (0.03, 0.16, CAB - REAR - 0.1),
         red, 0.0)
    part("CrossA", (sx * (W + 0.012), (WIN_LOW + WIN_HIGH) / 2, -0.62), (0.03, 0.16, 0.5), red, 0.0)
    part("CrossB", (sx * (W + 0.012), (WIN_LOW + WIN_HIGH) / 2, -0.62), (0.03, 0.5, 0.16), red, 0.0)
    part("TailLight", (sx * (W - 0.08), 0.0, REAR - 0.01), (0.12, 0.3, 0.04), tail)
    for z0, z1 in ((REAR, ARCH[0]), (ARCH[1], CAB)):
        part("Sill", (sx * (W - 0.05), BOTTOM + 0.05, (z0 + z1) / 2), (0.1, 0.1, z1 - z0), dark, 0.0)
    # The rear doors, swung open square to the back, each with a window and the band.
    door_x = sx * (W + 0.05)
    part("RearDoor", (door_x, (BOTTOM + 0.1 + TOP - 0.05) / 2, REAR - 0.55),
         (0.06, TOP - BOTTOM - 0.15, 1.08), white, 0.02)
    part("DoorWindow", (door_x + sx * 0.035, 0.8, REAR - 0.6), (0.02, 0.4, 0.6), glass, 0.0)
    part("DoorBand", (door_x + sx * 0.035, 0.12, REAR - 0.55), (0.02, 0.16, 1.0), red, 0.0)
    part("Hinge", (sx * (W + 0.02), 0.5, REAR - 0.02), (0.06, 1.2, 0.06), dark, 0.0)
part("RearStep", (0, BOTTOM + 0.08, REAR - 0.1), (2 * W - 0.2, 0.12, 0.25), dark, 0.02)
part("RearHeader", (0, TOP - 0.12, REAR + 0.03), (2 * W, 0.24, 0.06), white, 0.0)

# --- Inside: a bench along the left, a cabinet against the bulkhead, a rail under the roof.
part("Bench", (-(W - 0.3), FLOOR + 0.22, -0.2), (0.42, 0.12, 1.6), seat, 0.03)
part("BenchBase", (-(W - 0.3), FLOOR + 0.08, -0.2), (0.38, 0.16, 1.5), inside, 0.0)
part("Cabinet", (0.45, (FLOOR + 1.0) / 2, CAB - 0.3), (1.0, 1.0 - FLOOR, 0.5), inside, 0.03)
part("CabinetDoor", (0.45, (FLOOR + 1.0) / 2, CAB - 0.56), (0.9, 1.0 - FLOOR - 0.15, 0.02), seat,
     0.0)
part("CabinetCross", (0.45, 0.55, CAB - 0.575), (0.3, 0.09, 0.01), red, 0.0)
part("CabinetCrossB", (0.45, 0.55, CAB - 0.575), (0.09, 0.3, 0.01), red, 0.0)
part("Rail", (0, TOP - 0.18, (REAR + CAB) / 2), (0.04, 0.04, CAB - REAR - 0.3), dark, 0.0)

# --- The light bar on the cab: a base and two lamps that take turns while it drives.
part("LightBar", (0, TOP + 0.04, 1.5), (1.3, 0.08, 0.35), dark, 0.03)
props.box("FlashBlue", at(-0.35, TOP + 0.14, 1.5), size(0.55, 0.14, 0.3), blue_flash, 0.05, body)
props.box("FlashRed", at(0.35, TOP + 0.14, 1.5), size(0.55, 0.14, 0.3), red_flash, 0.05, body)

# The parts that never move are one mesh (a primitive per material), so it draws in few calls.
props.join([o for o in body.children if not o.name.startswith("Wheel")], "Body").parent = body

for name, x, z in (("Wheel.FL", -0.97, 1.7), ("Wheel.FR", 0.97, 1.7),
                   ("Wheel.RL", -0.97, -1.55), ("Wheel.RR", 0.97, -1.55)):
    props.wheel(name, Vector(at(x, -0.12, z)), 0.38, 0.28, body)
props.export("ambulance.glb")
