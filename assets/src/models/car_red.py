# The red traffic car.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import car  # noqa: E402

car.build("car_red.glb", (0.80, 0.12, 0.12))
