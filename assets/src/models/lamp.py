# A lamp post for the paths and the road: a dark post on a foot, an arm and a lamp head with a
# warm glass. Its origin is on the ground at the post; 4.2 m tall, the head reaching 0.9 m out
# along the game's +z (turned by the scene towards what it lights).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
metal = props.material("LampMetal", (0.20, 0.24, 0.26), 0.5, 0.6)
glass = props.material("LampGlass", (1.0, 0.92, 0.65), 0.2)
lamp = props.root("Lamp")
g.post("Foot", (0, 0.2, 0), 0.18, 0.4, metal, lamp, 10)
g.post("Post", (0, 2.1, 0), 0.07, 4.0, metal, lamp, 10)
g.rod("Arm", (0, 4.0, 0), (0, 4.1, 0.85), 0.045, metal, lamp)
g.box("Head", (0, 4.12, 0.9), (0.42, 0.12, 0.5), metal, lamp, 0.03)
g.box("Glass", (0, 4.02, 0.9), (0.34, 0.1, 0.42), glass, lamp, 0.02)
g.post("Cap", (0, 4.2, 0), 0.09, 0.08, metal, lamp, 10)
g.finish(lamp, "Lamp.Body")
props.export("lamp.glb")
