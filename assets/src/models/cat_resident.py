# The cats who lived in the cages before: black and white tuxedo cats with a white chest, socks and muzzle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("cat", {
    "coat": (0.12, 0.11, 0.12),
    "second": (0.97, 0.97, 0.95),
    "marks": ["chest", "socks", "muzzle", "belly"],
    "ears": "pointy",
    "tail": "up",
    "ear_colour": (0.85, 0.65, 0.68),
}, "cat_resident.glb")
