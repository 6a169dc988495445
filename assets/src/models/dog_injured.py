# The injured dog of the first rescue: chestnut with white socks and a blaze, upright ears, a long tail.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.55, 0.30, 0.16),
    "second": (0.96, 0.94, 0.9),
    "marks": ["socks", "blaze", "muzzle", "chest"],
    "ears": "pointy",
    "tail": "long",
    "ear_colour": (0.45, 0.24, 0.12),
}, "dog_injured.glb")
