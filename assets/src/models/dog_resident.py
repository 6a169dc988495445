# The dogs who lived in the cages before: warm brown with a white chest, round ears and a stub tail.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.62, 0.42, 0.25),
    "second": (0.95, 0.92, 0.86),
    "marks": ["chest", "socks"],
    "ears": "round",
    "tail": "stub",
    "girth": 1.1,
    "ear_colour": (0.5, 0.33, 0.2),
}, "dog_resident.glb")
