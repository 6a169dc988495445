# The compound's main gate: two brick pillars either side of the 14 m gap in the north wall,
# the arch beam across at 5 m with the shelter's sign board and paw on it, and the two gate
# leaves folded back against the inside of the wall, so the way stays open. Its origin is on the
# ground in the middle of the gap; the inside of the compound is the game's -z.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
brick = props.material("Brick", (0.70, 0.40, 0.30), 0.85)
stone = props.material("Stone", (0.82, 0.80, 0.74), 0.8)
beam = props.material("Beam", (0.95, 0.55, 0.20), 0.5)
board = props.material("SignBoard", (0.18, 0.42, 0.62), 0.5)
white = props.material("SignWhite", (0.97, 0.96, 0.92), 0.5)
iron = props.material("Iron", (0.16, 0.18, 0.2), 0.5, 0.5)
gate = props.root("Gate")
for sx in (1, -1):
    x = sx * 7.35
    g.box("Pillar", (x, 2.8, 0), (0.9, 5.6, 0.9), brick, gate, 0.03)
    g.box("PillarFoot", (x, 0.2, 0), (1.05, 0.4, 1.05), stone, gate, 0.03)
    g.box("PillarCap", (x, 5.7, 0), (1.1, 0.2, 1.1), stone, gate, 0.03)
    g.blob("PillarBall", (x, 6.0, 0), 0.3, stone, gate, 1.0, 2)
    # The leaf, folded back flat against the wall's inside, hinged at the pillar.
    x0, x1 = sx * 6.95, sx * 13.8
    leaf_z = -0.35
    for y in (0.25, 1.9):
        g.box("LeafRail", ((x0 + x1) / 2, y, leaf_z), (abs(x1 - x0), 0.08, 0.06), iron, gate, 0.01)
    for i in range(18):
        x = x0 + (x1 - x0) * (i + 0.5) / 18
        g.box("LeafBar", (x, 1.1, leaf_z), (0.04, 1.9, 0.04), iron, gate, 0.0)
    g.post("Hinge", (sx * 6.95, 1.1, leaf_z + 0.05), 0.05, 2.0, iron, gate, 8)
g.box("Arch", (0, 5.0, 0), (14.0, 0.6, 0.6), beam, gate, 0.05)
# The sign on the beam: a board with a white border and the paw on both faces.
g.box("Board", (0, 6.0, 0), (4.2, 1.3, 0.16), board, gate, 0.04)
for face in (1, -1):
    z = face * 0.09
    g.box("Border", (0, 6.0, z), (4.0, 1.1, 0.01), white, gate, 0.0)
    g.box("BorderInner", (0, 6.0, z + face * 0.005), (3.85, 0.95, 0.01), board, gate, 0.0)
    g.paw("Paw", (-1.3, 5.85, z + face * 0.015), 1.3, white, gate, "z")
    # A little house beside the paw: the shelter.
    g.box("House", (0.6, 5.85, z + face * 0.015), (1.1, 0.55, 0.01), white, gate, 0.0)
    roof = g.box("HouseRoof", (0.6, 6.15, z + face * 0.015), (0.65, 0.65, 0.01), white, gate, 0.0)
    roof.rotation_euler = (0, face * 0.785398, 0)
    g.box("HouseDoor", (0.6, 5.75, z + face * 0.02), (0.3, 0.36, 0.01), board, gate, 0.0)
g.finish(gate, "Gate.Body")
props.export("gate.glb")
