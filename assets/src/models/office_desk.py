# The office desk: a wooden top 2.2 x 1.0 m at 0.8 m (the game's block) on a drawer pedestal
# and a leg frame, with a modesty panel at the back, a pen pot and a little framed photo of a
# dog. Made facing the game's +z (where the chair is); origin on the floor under its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("OfficeDesk")
wood = props.material("Wood", (0.72, 0.52, 0.32), 0.6)
dark = props.material("Frame", (0.3, 0.22, 0.16), 0.6)
handle = props.material("Handle", (0.8, 0.8, 0.82), 0.3, 0.8)
props.gbox("Top", (0, 0.775, 0), (2.2, 0.05, 1.0), wood, 0.02)
props.gbox("Pedestal", (0.75, 0.375, 0.0), (0.6, 0.75, 0.9), wood, 0.015)
for i in range(3):
    y = 0.16 + i * 0.24
    props.gbox("Drawer", (0.75, y, 0.455), (0.54, 0.2, 0.02), dark, 0.008)
    props.gbox("Pull", (0.75, y + 0.04, 0.47), (0.16, 0.02, 0.02), handle, 0.005)
for z in (-0.42, 0.42):
    props.gbox("Leg", (-1.03, 0.375, z), (0.06, 0.75, 0.06), dark, 0.01)
props.gbox("Panel", (-0.15, 0.45, -0.44), (1.7, 0.55, 0.03), wood, 0.01)
props.gcyl("PenPot", (-0.85, 0.85, -0.25), 0.04, 0.1, props.material(
    "Pot", (0.9, 0.45, 0.2), 0.5), "y", 12)
for i, colour in enumerate(((0.2, 0.4, 0.85), (0.9, 0.2, 0.2), (0.2, 0.7, 0.3))):
    props.gcyl("Pen", (-0.86 + i * 0.015, 0.93, -0.25 + (i - 1) * 0.012), 0.006, 0.12,
               props.material("Pen%d" % i, colour, 0.5), "y", 6)
# A photo frame with a round golden dog face on it.
props.gbox("Photo", (0.85, 0.88, -0.3), (0.18, 0.16, 0.02), dark, 0.005)
props.turn(props.bpy.context.active_object, yaw=-25)
props.gbox("Picture", (0.853, 0.88, -0.288), (0.15, 0.13, 0.005), props.material(
    "Sky", (0.6, 0.82, 0.95), 0.6), 0.0)
props.turn(props.bpy.context.active_object, yaw=-25)
props.merged(root)
props.export("office_desk.glb")
