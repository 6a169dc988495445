# The delivery van that takes animals away: a yellow walk-in van with a tall cargo box, a paw
# on each side, a bonnet and a sloped windscreen, four wheels that turn and steer. The cargo
# box is open at the back (its sliding door is a model of its own, van_door.glb), with a board
# floor on the ground the player steps onto, wheel arches inside and ribs along the walls.
# Its origin is the game object's, on the ground at the van's middle; the game's shapes it
# matches: the cab 2.2 x 2.5 m from z 1.0 to 2.8, the cargo sides 0.1 m thick at x +-1.05 from
# z -2.8 to 1.0, the roof 0.1 m under 2.5 m, the rear opening 2.0 x 2.3 m.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
from mathutils import Vector  # noqa: E402


# Written in the vehicles' axes (props.vehicle_at, props.vehicle_size).
at = props.vehicle_at
size = props.vehicle_size


props.clear()
paint = props.material("Paint", (0.95, 0.80, 0.22), 0.4)
trim = props.material("Trim", (0.16, 0.16, 0.18), 0.7)
stripe = props.material("Stripe", (0.20, 0.45, 0.70), 0.5)
panel = props.material("Panel", (0.97, 0.96, 0.92), 0.5)
glass = props.material("Glass", (0.12, 0.18, 0.25), 0.1)
inside = props.material("Inside", (0.80, 0.78, 0.72), 0.7)
boards = props.material("Boards", (0.55, 0.40, 0.26), 0.85)
lamp = props.material("Lamp", (1.0, 0.95, 0.75), 0.2)
tail = props.material("TailLamp", (0.75, 0.05, 0.05), 0.3)
amber = props.material("Indicator", (1.0, 0.6, 0.1), 0.3)

van = props.root("Van")


def part(name, centre, extent, mat, bevel=0.02):
    return props.box(name, at(*centre), size(*extent), mat, bevel, van)


W = 1.1
TOP = 2.5
REAR = -2.8
CAB = 1.0
FRONT = 2.8
WALL = 0.1
ARCHES = ((-2.4, -1.4), (1.4, 2.4))  # along z, round the rear and the front wheels
ARCH_TOP = 0.9
SILL = 0.06  # the body's lowest edge above the ground (the floor itself is on the ground)

# --- The cargo box: sides in pieces round the rear arch, roof, floor boards, ribs.
for sx in (1, -1):
    x = sx * (W - WALL / 2)
    arch = ARCHES[0]
    for z0, z1 in ((REAR, arch[0]), (arch[1], CAB)):
        part("Side", (x, (SILL + TOP - 0.1) / 2, (z0 + z1) / 2), (WALL, TOP - 0.1 - SILL, z1 - z0),
             paint, 0.0)
    part("Side", (x, (ARCH_TOP + TOP - 0.1) / 2, (arch[0] + arch[1]) / 2),
         (WALL, TOP - 0.1 - ARCH_TOP, arch[1] - arch[0]), paint, 0.0)
    part("ArchLip", (sx * (W + 0.01), ARCH_TOP + 0.03, (arch[0] + arch[1]) / 2),
         (0.04, 0.06, arch[1] - arch[0] + 0.1), trim, 0.0)
    part("ArchHousing", (sx * (W - 0.22), ARCH_TOP / 2, (arch[0] + arch[1]) / 2),
         (0.3, ARCH_TOP, arch[1] - arch[0]), inside, 0.03)
    # The livery: a blue stripe, a white panel with a paw on it.
    part("Stripe", (sx * (W + 0.012), 1.02, (REAR + FRONT) / 2), (0.03, 0.14, FRONT - REAR - 0.2),
         stripe, 0.0)
    part("LogoPanel", (sx * (W + 0.012), 1.55, -0.55), (0.03, 1.0, 1.6), panel, 0.03)
    pad = props.cylinder("Paw", at(sx * (W + 0.03), 1.45, -0.55), 0.22, 0.03, stripe, "x", 20, van)
    pad.scale = (1.0, 1.0, 1.15)
    for i, (dz, dy) in enumerate(((-0.28, 0.28), (-0.1, 0.42), (0.1, 0.42), (0.28, 0.28))):
        props.cylinder("Toe", at(sx * (W + 0.03), 1.45 + dy, -0.55 + dz), 0.085, 0.03, stripe, "x",
                       14, van)
    # Ribs inside the walls, and the posts of the rear opening with their lamps.
    for z in (-2.0, -1.2, -0.4, 0.4):
        part("Rib", (sx * (W - WALL - 0.02), 1.55, z), (0.04, 1.3, 0.08), inside, 0.0)
    part("RearPost", (sx * (W - 0.05), (SILL + TOP) / 2, REAR + 0.04), (0.12, TOP - SILL, 0.08), trim,
         0.0)
    part("TailLight", (sx * (W - 0.05), 0.7, REAR - 0.01), (0.1, 0.35, 0.04), tail)
    part("Indicator", (sx * (W - 0.05), 0.45, REAR - 0.01), (0.1, 0.12, 0.04), amber)
part("Roof", (0, TOP - 0.05, (REAR + CAB) / 2), (2 * W, 0.1, CAB - REAR), paint, 0.03)
part("RearHeader", (0, TOP - 0.1, REAR + 0.04), (2 * W, 0.2, 0.08), trim, 0.0)
part("Floor", (0, 0.02, (REAR + CAB) / 2), (2 * W - 2 * WALL, 0.04, CAB - REAR), boards, 0.0)
for i in range(7):
    x = -0.9 + i * 0.3
    part("Board", (x, 0.045, (REAR + CAB) / 2), (0.02, 0.01, CAB - REAR - 0.05), trim, 0.0)
part("Bulkhead", (0, TOP / 2, CAB - 0.03), (2 * W - 2 * WALL, TOP - 0.1, 0.06), inside, 0.0)
part("RearSill", (0, 0.06, REAR - 0.05), (2 * W, 0.1, 0.12), trim, 0.02)

# --- The cab: body, bonnet, a sloped windscreen, doors with windows, lamps, bumper.
CAB_LOW = 0.55  # the cab's bottom edge: the front wheels show under it
CAB_TOP = TOP - 0.05
SCREEN_Z = 2.15  # where the windscreen meets the bonnet
part("CabBody", (0, (CAB_LOW + CAB_TOP) / 2, (CAB + 1.75) / 2), (2 * W - 0.04, CAB_TOP - CAB_LOW, 1.75 - CAB),
     paint, 0.08)
part("CabLower", (0, (CAB_LOW + 1.25) / 2, (1.75 + SCREEN_Z) / 2), (2 * W - 0.04, 1.25 - CAB_LOW, SCREEN_Z - 1.75),
     paint, 0.04)
# The windscreen leans back from the bonnet to the roof; the pillars either side of it.
slope = math.atan2(SCREEN_Z - 1.75, CAB_TOP - 1.25)
screen_mid = ((1.25 + CAB_TOP) / 2, (1.75 + SCREEN_Z) / 2)
screen_len = math.hypot(SCREEN_Z - 1.75, CAB_TOP - 1.25)
for name, w, mat, dx in (("Windscreen", 1.9, glass, 0.0), ("Pillar", 0.1, paint, 1.0),
                         ("Pillar", 0.1, paint, -1.0)):
    o = part(name, (dx, screen_mid[0], screen_mid[1]), (w, screen_len, 0.06), mat, 0.0)
    o.rotation_euler = (-slope, 0, 0)
part("Bonnet", (0, (CAB_LOW + 1.25) / 2, (SCREEN_Z + FRONT) / 2 - 0.02), (2 * W - 0.1, 1.25 - CAB_LOW, FRONT - SCREEN_Z - 0.04),
     paint, 0.1)
part("Grille", (0, 0.95, FRONT - 0.02), (1.2, 0.3, 0.04), trim, 0.0)
part("Bumper", (0, 0.5, FRONT), (2 * W, 0.22, 0.14), trim, 0.04)
part("Chassis", (0, (0.25 + CAB_LOW) / 2, (CAB + FRONT) / 2), (1.5, CAB_LOW - 0.25, FRONT - CAB - 0.1), trim,
     0.0)
for sx in (1, -1):
    part("Headlight", (sx * 0.78, 0.98, FRONT - 0.01), (0.3, 0.2, 0.04), lamp)
    part("Indicator", (sx * 0.98, 0.98, FRONT - 0.02), (0.1, 0.2, 0.04), amber)
    part("CabWindow", (sx * (W - 0.01), 1.85, 1.45), (0.04, 0.7, 0.75), glass)
    part("DoorLine", (sx * (W - 0.01), 1.2, 1.05), (0.03, 1.25, 0.03), trim, 0.0)
    part("Handle", (sx * (W + 0.01), 1.35, 1.2), (0.04, 0.05, 0.2), trim, 0.0)
    part("Mirror", (sx * (W + 0.12), 1.75, 2.0), (0.08, 0.3, 0.12), trim, 0.02)
    part("MirrorArm", (sx * (W + 0.05), 1.65, 1.98), (0.12, 0.04, 0.04), trim, 0.0)

props.join([o for o in van.children], "Body").parent = van
for name, x, z in (("Wheel.FL", -0.96, 1.9), ("Wheel.FR", 0.96, 1.9),
                   ("Wheel.RL", -0.96, -1.9), ("Wheel.RR", 0.96, -1.9)):
    props.wheel(name, Vector(at(x, 0.4, z)), 0.4, 0.28, van)
props.export("van.glb")
