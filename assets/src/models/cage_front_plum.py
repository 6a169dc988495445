# The barred front of a cat cage room (plum frame), see props.cage_front.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.cage_front((0.55, 0.32, 0.62), "cage_front_plum.glb")
