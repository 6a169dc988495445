# The shelter's sign by the gate, which turns on its post: a framed board with the paw and the
# little house on both faces and a small roof over it. Its origin is the board's middle (the
# game's sign is 2.4 x 0.8 m); the post is the game's own.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
board = props.material("SignBoard", (0.95, 0.55, 0.20), 0.5)
white = props.material("SignWhite", (0.97, 0.96, 0.92), 0.5)
frame = props.material("SignFrame", (0.40, 0.28, 0.18), 0.8)
blue = props.material("SignBlue", (0.18, 0.42, 0.62), 0.5)
sign = props.root("Sign")
g.box("Board", (0, 0, 0), (2.4, 0.8, 0.1), board, sign, 0.02)
g.box("Frame", (0, 0.43, 0), (2.56, 0.08, 0.14), frame, sign, 0.01)
g.box("Frame", (0, -0.43, 0), (2.56, 0.08, 0.14), frame, sign, 0.01)
for sx in (1, -1):
    g.box("Frame", (sx * 1.24, 0, 0), (0.08, 0.94, 0.14), frame, sign, 0.01)
g.box("Roof", (0, 0.55, 0), (2.7, 0.06, 0.4), frame, sign, 0.01)
g.post("Socket", (0, -0.5, 0), 0.12, 0.12, frame, sign, 10)
for face in (1, -1):
    z = face * 0.055
    g.paw("Paw", (-0.6, -0.03, z), 0.85, white, sign, "z")
    g.box("House", (0.45, -0.1, z), (0.6, 0.34, 0.01), blue, sign, 0.0)
    roof = g.box("HouseRoof", (0.45, 0.12, z), (0.4, 0.4, 0.01), blue, sign, 0.0)
    roof.rotation_euler = (0, 0.785398, 0)
    g.box("HouseDoor", (0.45, -0.16, z + face * 0.006), (0.14, 0.2, 0.01), white, sign, 0.0)
g.finish(sign, "Sign.Body")
props.export("sign.glb")
