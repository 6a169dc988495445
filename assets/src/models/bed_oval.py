# The dogs' bed: an oval, denim-blue padded rim round a tan cushion with paw prints (see props.bed).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.bed((0.3, 0.45, 0.72), (0.88, 0.72, 0.5), (1.4, 1.0), 0.09, "bed_oval.glb")
