# Bello, the lost cat by the road: a grey tabby with white socks and muzzle.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("cat", {
    "coat": (0.58, 0.58, 0.60),
    "second": (0.96, 0.96, 0.94),
    "third": (0.28, 0.28, 0.30),
    "marks": ["stripes", "socks", "muzzle", "belly"],
    "ears": "pointy",
    "tail": "long",
    "ear_colour": (0.9, 0.7, 0.7),
}, "cat_bello.glb")
