# The player's own dog in the yard: dark brown with a white chest, folded ears and a curled tail.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("dog", {
    "coat": (0.30, 0.20, 0.13),
    "second": (0.95, 0.92, 0.86),
    "marks": ["chest", "belly", "socks"],
    "ears": "fold",
    "tail": "curl",
    "size": 0.95,
    "ear_colour": (0.22, 0.14, 0.09),
}, "dog_player.glb")
