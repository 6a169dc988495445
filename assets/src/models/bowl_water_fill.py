# What a filled water bowl holds: the water's surface inside the bowl (bowl_water), just under its
# rim, its origin under the bowl on the floor. The game lowers and narrows it as the dog drinks.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("Water")
water = props.material("Water", (0.55, 0.8, 0.98), 0.05, 0.1)
props.gdisc("Surface", (0, 0.1, 0), 0.172, 0.012, water, vertices=28)
props.gring("Ripple", (0, 0.107, 0), 0.1, 0.004, props.material("Ripple", (0.85, 0.95, 1.0), 0.1),
            segments=(24, 4))
props.merged(root)
props.export("bowl_water_fill.glb")
