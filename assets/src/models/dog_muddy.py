# The muddy dog of the wash level: grey with a dark saddle, upright ears and a tail held up.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.60, 0.56, 0.50),
    "second": (0.86, 0.84, 0.80),
    "third": (0.22, 0.20, 0.19),
    "marks": ["saddle", "belly", "muzzle"],
    "ears": "pointy",
    "tail": "up",
    "legs": 1.1,
    "ear_colour": (0.30, 0.27, 0.25),
}, "dog_muddy.glb")
