# The food bowl: orange-red (see props.bowl).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.bowl((0.88, 0.36, 0.2), "bowl_food.glb")
