# The cats' bed: a round, rose padded rim, high for its size, round a lilac cushion (see props.bed).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.bed((0.85, 0.48, 0.6), (0.7, 0.52, 0.8), (1.1, 0.95), 0.1, "bed_round.glb")
