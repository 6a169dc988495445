# Luna, the golden dog of the feeding level: soft floppy ears, a long feathered tail, a cream
# chest and muzzle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.80, 0.58, 0.28),
    "second": (0.97, 0.90, 0.74),
    "marks": ["chest", "muzzle", "belly", "tailtip"],
    "ears": "floppy",
    "tail": "bushy",
    "ear_colour": (0.66, 0.44, 0.2),
}, "dog_luna.glb")
