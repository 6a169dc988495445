# The water bowl: blue (see props.bowl).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.bowl((0.22, 0.5, 0.88), "bowl_water.glb")
