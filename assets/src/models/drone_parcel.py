# The parcel the delivery drone carries and lets go over the drop point: a cardboard box with a
# blue tape cross, a label and a loop on top for the drone's hook. Its origin is its middle; the
# box is 0.4 x 0.25 x 0.3 m.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
card = props.material("Cardboard", (0.72, 0.55, 0.34), 0.9)
tape = props.material("Tape", (0.2, 0.45, 0.85), 0.6)
label = props.material("Label", (0.96, 0.96, 0.93), 0.6)
parcel = props.root("Parcel")
props.box("Box", (0, 0, 0), (0.4, 0.3, 0.25), card, 0.015, parcel)
props.box("TapeA", (0, 0, 0), (0.42, 0.06, 0.26), tape, 0.0, parcel)
props.box("TapeB", (0, 0, 0), (0.06, 0.32, 0.26), tape, 0.0, parcel)
props.box("Label", (0.11, 0.1, 0.126), (0.12, 0.08, 0.005), label, 0.0, parcel)
props.box("Loop", (0, 0, 0.14), (0.1, 0.02, 0.04), tape, 0.005, parcel)
props.join(list(parcel.children), "Parcel.Box").parent = parcel
props.export("drone_parcel.glb")
