# The blue traffic car.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import car  # noqa: E402

car.build("car_blue.glb", (0.14, 0.33, 0.78))
