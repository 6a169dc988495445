# The new dog of the intake level: cream with brown patches, long floppy ears, a long tail, small and round.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.96, 0.92, 0.83),
    "third": (0.52, 0.32, 0.17),
    "marks": ["patches"],
    "patch_at": [(0.07, 0.05, 0.42, 0.11), (-0.09, 0.18, 0.38, 0.09), (0.09, -0.36, 0.62, 0.09)],
    "ears": "floppy",
    "tail": "long",
    "size": 0.85,
    "head": 1.1,
    "ear_colour": (0.52, 0.32, 0.17),
}, "dog_newdog.glb")
