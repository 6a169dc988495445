# A cork pin board for a wall, 1.4 x 0.9 m, with the shelter's notes pinned on it: coloured
# cards, a paw-print poster and a few photos of round animal faces. Its back is at the origin,
# its face towards the game's +z; the origin is the board's middle.
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402

props.clear()
root = props.root("PinBoard")
frame = props.material("Frame", (0.5, 0.34, 0.2), 0.6)
cork = props.material("Cork", (0.78, 0.6, 0.4), 0.95)
cards = [props.material("Card%d" % i, c, 0.8) for i, c in enumerate(
    ((0.98, 0.92, 0.45), (0.6, 0.85, 0.95), (0.98, 0.7, 0.75), (0.75, 0.92, 0.6),
     (0.97, 0.97, 0.95)))]
pin = props.material("Pin", (0.9, 0.2, 0.2), 0.4)
face = props.material("Face", (0.9, 0.68, 0.38), 0.8)
dark = props.material("Dark", (0.25, 0.2, 0.18), 0.8)
props.gbox("Frame", (0, 0, 0.015), (1.4, 0.9, 0.03), frame, 0.01)
props.gbox("Cork", (0, 0, 0.032), (1.3, 0.8, 0.01), cork, 0.0)
random.seed(3)
spots = ((-0.48, 0.2), (-0.2, 0.24), (0.1, 0.18), (0.42, 0.22), (-0.42, -0.18), (0.3, -0.2))
for i, (x, y) in enumerate(spots):
    w, h = random.uniform(0.16, 0.24), random.uniform(0.14, 0.22)
    card = props.gbox("Card", (x, y, 0.039), (w, h, 0.004), cards[i % 5], 0.0)
    props.turn(card, roll=random.uniform(-8, 8))
    props.gcyl("Pin", (x, y + h / 2 - 0.02, 0.045), 0.008, 0.012, pin, "z", 8)
# Photos: a round face with two ears and eyes on a white card.
for x in (-0.05, 0.2):
    props.gbox("Photo", (x, -0.16, 0.039), (0.16, 0.18, 0.004), cards[4], 0.0)
    props.gcyl("Head", (x, -0.17, 0.043), 0.05, 0.004, face, "z", 16)
    for ex in (-0.035, 0.035):
        props.gcyl("Ear", (x + ex, -0.12, 0.043), 0.02, 0.004, dark, "z", 10)
        props.gcyl("Eye", (x + ex * 0.5, -0.16, 0.046), 0.008, 0.003, dark, "z", 8)
    props.gcyl("Pin", (x, -0.08, 0.045), 0.008, 0.012, pin, "z", 8)
props.merged(root)
props.export("pin_board.glb")
