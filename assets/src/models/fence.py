# A board fence for the world's edges: a run of four panels, each two posts and rails with upright
# boards, 16 m long (across the game's x) and 2.4 m tall, stained wood. Its origin is on the
# ground at the run's middle; the scene sets runs end to end along its fence line (one run is
# one draw per material, so a long fence is few draws).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import props  # noqa: E402
import gameaxes as g  # noqa: E402

props.clear()
wood = props.material("FenceWood", (0.55, 0.40, 0.26), 0.85)
dark = props.material("FencePost", (0.40, 0.28, 0.18), 0.85)
fence = props.root("Fence")
L, H, PANELS = 4.0, 2.4, 4
for p in range(PANELS):
    c = (p - (PANELS - 1) / 2) * L  # the panel's middle
    for x in (c - L / 2 + 0.08, c + L / 2 - 0.08):
        g.box("Post", (x, H / 2 + 0.05, 0), (0.16, H + 0.1, 0.16), dark, fence, 0.0)
        g.box("PostCap", (x, H + 0.12, 0), (0.2, 0.05, 0.2), dark, fence, 0.0)
    for y in (0.35, H - 0.35):
        g.box("Rail", (c, y, -0.06), (L - 0.2, 0.1, 0.06), dark, fence, 0.0)
    n = 16
    for i in range(n):
        x = c - L / 2 + 0.2 + (i + 0.5) * (L - 0.4) / n
        top = H - 0.06 - (0.08 if i % 2 else 0.0)
        g.box("Board", (x, (0.06 + top) / 2, 0.0), ((L - 0.4) / n - 0.03, top - 0.06, 0.04), wood,
              fence, 0.0)
g.finish(fence, "Fence.Body")
props.export("fence.glb")
