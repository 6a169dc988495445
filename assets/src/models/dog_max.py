# Max, the injured dog of the night rescue: tan with a black saddle and mask, big upright ears, a bushy tail.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.72, 0.48, 0.24),
    "third": (0.12, 0.10, 0.09),
    "marks": ["saddle", "mask"],
    "ears": "pointy",
    "tail": "bushy",
    "size": 1.1,
    "snout": 1.4,
    "ear_colour": (0.16, 0.12, 0.1),
}, "dog_max.glb")
