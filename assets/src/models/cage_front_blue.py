# The barred front of a dog cage room (blue frame), see props.cage_front.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.cage_front((0.22, 0.42, 0.72), "cage_front_blue.glb")
