# A leafy plant in a terracotta pot for a room's corner, about 1.2 m tall. Origin: the floor
# under the pot.
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("PotPlant")
pot = props.material("Pot", (0.78, 0.42, 0.26), 0.8)
soil = props.material("Soil", (0.3, 0.2, 0.13), 0.95)
leaf = [props.material("Leaf", (0.3, 0.62, 0.28), 0.7),
        props.material("LeafLight", (0.42, 0.72, 0.32), 0.7)]
stem = props.material("Stem", (0.35, 0.45, 0.2), 0.8)
props.gbowl("Pot", (0, 0, 0), 0.16, 0.22, 0.38, 0.03, pot, vertices=20)
props.gring("Lip", (0, 0.38, 0), 0.215, 0.025, pot, segments=(20, 6))
props.gdisc("Soil", (0, 0.34, 0), 0.19, 0.02, soil, vertices=20)
random.seed(5)
for i in range(9):
    a = 2 * math.pi * i / 9 + random.uniform(-0.2, 0.2)
    r = random.uniform(0.12, 0.3)
    h = random.uniform(0.75, 1.15)
    props.gcyl("Stem", (r * 0.5 * math.cos(a), 0.34 + (h - 0.34) / 2, r * 0.5 * math.sin(a)),
               0.008, h - 0.34, stem, "y", 5)
    blob = props.gblob("Leaves", (r * math.cos(a), h, r * math.sin(a)), (0.16, 0.06, 0.09),
                       leaf[i % 2], segments=(10, 5))
    props.turn(blob, yaw=-math.degrees(a), roll=random.uniform(-20, 20))
props.merged(root)
props.export("pot_plant.glb")
