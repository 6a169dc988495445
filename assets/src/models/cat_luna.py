# Luna, the cat who leaves by van: smoky blue-grey, a white chest and tail tip, a long tail.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("cat", {
    "coat": (0.42, 0.45, 0.52),
    "second": (0.97, 0.97, 0.95),
    "marks": ["chest", "tailtip"],
    "ears": "pointy",
    "tail": "long",
    "size": 0.95,
    "ear_colour": (0.85, 0.68, 0.7),
}, "cat_luna.glb")
