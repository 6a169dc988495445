# The hospital's exam table: a padded top 1.2 x 2.0 m at 1.19 m (the game's block; the animal is
# put down on it) with a paper sheet across it, on a steel frame with a foot bar and a lower
# shelf of towels. Origin: the floor under its middle; its length runs along z.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("ExamTable")
steel = props.material("Steel", (0.78, 0.8, 0.83), 0.3, 0.7)
pad = props.material("Pad", (0.3, 0.68, 0.7), 0.6)
paper = props.material("Paper", (0.97, 0.97, 0.95), 0.9)
towel = props.material("Towel", (0.55, 0.78, 0.92), 0.95)
dark = props.material("Foot", (0.2, 0.2, 0.22), 0.8)
top = 1.19
props.gbox("Pad", (0, top - 0.06, 0), (1.2, 0.12, 2.0), pad, 0.05, segments=3)
props.gbox("Paper", (0, top + 0.002, 0.15), (0.8, 0.004, 1.5), paper, 0.0)
props.gcyl("Roll", (0, top - 0.02, 1.03), 0.05, 0.84, paper, "x", 14)
props.gbox("Frame", (0, top - 0.15, 0), (1.1, 0.06, 1.9), steel, 0.02)
for x in (-0.48, 0.48):
    for z in (-0.85, 0.85):
        props.gbox("Leg", (x, (top - 0.18) / 2, z), (0.06, top - 0.18, 0.06), steel, 0.015)
        props.gbox("Foot", (x, 0.02, z), (0.1, 0.04, 0.1), dark, 0.015)
props.gbox("Shelf", (0, 0.35, 0), (1.0, 0.03, 1.74), steel, 0.01)
for i, z in enumerate((-0.5, 0.0, 0.5)):
    props.gbox("Towels", (0.1 * (i - 1), 0.42, z), (0.5, 0.1 + 0.03 * (i % 2), 0.36), towel,
               0.04, segments=3)
props.merged(root)
props.export("exam_table.glb")
