# Bella, the ginger tabby who leaves by van: orange with dark orange stripes and a cream belly, a bushy tail.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal  # noqa: E402

animal.build("cat", {
    "coat": (0.93, 0.56, 0.22),
    "second": (0.98, 0.90, 0.74),
    "third": (0.70, 0.33, 0.10),
    "marks": ["stripes", "belly"],
    "ears": "pointy",
    "tail": "bushy",
    "girth": 1.1,
    "ear_colour": (0.95, 0.7, 0.6),
}, "cat_bella.glb")
