# The hospital's medicine cabinet, where the bandage rolls wait on top: a white cabinet 0.8 x
# 1.0 x 0.8 m (the game's block) with a door marked with a red cross, a drawer and a steel
# handle. Made facing the game's +z; origin on the floor under its middle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("MedCabinet")
white = props.material("Cabinet", (0.95, 0.96, 0.97), 0.35)
face = props.material("Front", (0.88, 0.9, 0.93), 0.35)
red = props.material("Cross", (0.88, 0.12, 0.12), 0.4)
steel = props.material("Handle", (0.7, 0.72, 0.75), 0.3, 0.8)
props.gbox("Body", (0, 0.52, 0), (0.8, 0.96, 0.76), white, 0.03)
props.gbox("Plinth", (0, 0.03, 0), (0.74, 0.06, 0.7), props.material(
    "Plinth", (0.45, 0.48, 0.52), 0.6), 0.01)
props.gbox("Top", (0, 0.985, 0), (0.84, 0.03, 0.8), white, 0.01)
props.gbox("Drawer", (0, 0.85, 0.385), (0.72, 0.18, 0.02), face, 0.01)
props.gbox("DrawerPull", (0, 0.85, 0.4), (0.2, 0.025, 0.02), steel, 0.006)
props.gbox("Door", (0, 0.42, 0.385), (0.72, 0.62, 0.02), face, 0.01)
props.gbox("DoorPull", (0.28, 0.5, 0.4), (0.025, 0.16, 0.02), steel, 0.006)
props.gbox("CrossA", (0, 0.42, 0.397), (0.3, 0.09, 0.006), red, 0.0)
props.gbox("CrossB", (0, 0.42, 0.397), (0.09, 0.3, 0.006), red, 0.0)
props.merged(root)
props.export("med_cabinet.glb")
