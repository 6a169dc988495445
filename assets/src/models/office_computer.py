# The office computer on the desk: a monitor showing the shelter's screen, a keyboard and a
# mouse. Made facing the game's +x (the player's chair); origin on the desk top under the
# monitor, which is the game's 0.1 x 0.6 x 0.9 m block.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("OfficeComputer")
props.monitor((0, 0, 0), (0.35, 0.62, 0.85), 0.05)
keys = props.material("Keys", (0.9, 0.9, 0.92), 0.5)
dark = props.material("Case", (0.16, 0.17, 0.2), 0.5)
props.gbox("Keyboard", (0, 0.012, 0.42), (0.46, 0.024, 0.16), dark, 0.008)
for row in range(4):
    props.gbox("KeyRow", (0, 0.027, 0.37 + row * 0.035), (0.42, 0.01, 0.025), keys, 0.003)
props.gblob("Mouse", (0.34, 0.015, 0.42), (0.03, 0.02, 0.05), dark)
props.gbox("MousePad", (0.34, 0.002, 0.42), (0.2, 0.004, 0.22),
           props.material("Pad", (0.25, 0.45, 0.7), 0.9), 0.0)
# Made facing +z; the whole computer is turned to face +x.
props.turn(props.merged(root), yaw=90)
props.export("office_computer.glb")
