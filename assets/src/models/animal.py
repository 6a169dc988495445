# The shared body plan of the game's dogs and cats, built in Blender from a skin-modifier
# skeleton, smoothed by one subdivision level, bound to an armature by bone heat, coloured by
# vertex colours (coat and markings) and animated by keyframed clips.
#
# Each model script (dog_luna.py, cat_bella.py, ...) describes one animal's look and calls
# build(look, out_path). Run: blender -b --factory-startup --python assets/src/models/dog_luna.py
#
# Axes while modelling: Blender's own (z up, the animal faces -y); the glTF exporter turns that
# into y up, facing +z.
import math
import os
import sys

import bpy
from mathutils import Quaternion, Vector

FPS = 30


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


# ---------------------------------------------------------------- proportions


class Plan:
    """Metres at the animal's size; filled from the species and the look."""

    def __init__(self, species, look):
        cat = species == "cat"
        s = look.get("size", 1.0)
        self.cat = cat
        self.hip_h = (0.20 if cat else 0.30) * s * look.get("legs", 1.0)
        self.body_len = (0.36 if cat else 0.50) * s * look.get("length", 1.0)
        self.body_r = (0.1 if cat else 0.16) * s * look.get("girth", 1.0)
        self.spread = (0.055 if cat else 0.085) * s * look.get("girth", 1.0)
        self.leg_r = (0.036 if cat else 0.058) * s
        self.head_r = (0.12 if cat else 0.165) * s * look.get("head", 1.0)
        self.snout = (0.015 if cat else 0.07) * s * look.get("snout", 1.0)
        self.tail_len = (0.34 if cat else 0.26) * s * look.get("tail_length", 1.0)
        self.scale = s


# ---------------------------------------------------------------- armature


def make_armature(p):
    arm_data = bpy.data.armatures.new("Skeleton")
    arm = bpy.data.objects.new("Skeleton", arm_data)
    bpy.context.scene.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode="EDIT")
    eb = arm_data.edit_bones
    back_y = p.body_len * 0.5
    front_y = -p.body_len * 0.5
    top = p.hip_h + p.body_r * 0.35

    def bone(name, head, tail, parent=None, connect=False):
        b = eb.new(name)
        b.head = Vector(head)
        b.tail = Vector(tail)
        b.roll = 0.0
        if parent:
            b.parent = eb[parent]
            b.use_connect = connect
        return b

    bone("root", (0, 0, 0), (0, 0, 0.1))
    bone("hips", (0, back_y, top), (0, 0.0, top + 0.01), "root")
    bone("chest", (0, 0.0, top + 0.01), (0, front_y, top + 0.02), "hips", True)
    neck_top = (0, front_y - p.head_r * 0.5, top + p.head_r * 1.5)
    bone("neck", (0, front_y, top + 0.02), neck_top, "chest", True)
    bone("head", neck_top, (0, neck_top[1] - p.head_r - p.snout, neck_top[2] - p.head_r * 0.2),
         "neck", True)
    for side, sx in (("L", 1), ("R", -1)):
        ear_base = (sx * p.head_r * 0.55, neck_top[1] + p.head_r * 0.1, neck_top[2] + p.head_r * 0.6)
        bone("ear." + side, ear_base, (ear_base[0] + sx * 0.02, ear_base[1], ear_base[2] + 0.08 * p.scale),
             "head")
        x = sx * p.spread
        # Front legs: shoulder, elbow, paw.
        fy = front_y + p.body_r * 0.3
        bone("upperarm." + side, (x, fy, p.hip_h), (x, fy + 0.01, p.hip_h * 0.5), "chest")
        bone("forearm." + side, (x, fy + 0.01, p.hip_h * 0.5), (x, fy, p.leg_r), "upperarm." + side, True)
        bone("paw." + side, (x, fy, p.leg_r), (x, fy - p.leg_r * 2.2, p.leg_r * 0.6), "forearm." + side, True)
        # Hind legs: hip, knee forward, hock back, paw.
        hy = back_y - p.body_r * 0.4
        bone("thigh." + side, (x, hy, p.hip_h), (x, hy - 0.04 * p.scale, p.hip_h * 0.55), "hips")
        bone("shin." + side, (x, hy - 0.04 * p.scale, p.hip_h * 0.55), (x, hy + 0.03 * p.scale, p.leg_r),
             "thigh." + side, True)
        bone("hindpaw." + side, (x, hy + 0.03 * p.scale, p.leg_r),
             (x, hy + 0.03 * p.scale - p.leg_r * 2.2, p.leg_r * 0.6), "shin." + side, True)
    # Tail: three bones, its rest direction from the look.
    bpy.ops.object.mode_set(mode="OBJECT")
    return arm


def add_tail(arm, p, look):
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode="EDIT")
    eb = arm.data.edit_bones
    kind = look.get("tail", "long")
    start = Vector((0, p.body_len * 0.5 + p.body_r * 0.5, p.hip_h + p.body_r * 0.55))
    n = 3
    seg = p.tail_len / n
    # Each kind is the tail's rest angle per segment (degrees up from straight back).
    angles = {
        "long": (35, 10, -5),
        "bushy": (30, 15, 10),
        "stub": (45, 45, 45),
        "curl": (80, 150, 220),
        "up": (70, 85, 95),
    }[kind]
    if kind == "stub":
        seg = p.tail_len * 0.12
    prev = "hips"
    pos = start
    for i in range(n):
        a = math.radians(angles[i])
        d = Vector((0, math.cos(a), math.sin(a))) * seg
        b = eb.new("tail.%d" % (i + 1))
        b.head = pos
        b.tail = pos + d
        b.parent = eb[prev]
        b.use_connect = i > 0
        prev = b.name
        pos = pos + d
    bpy.ops.object.mode_set(mode="OBJECT")
    return kind


# ---------------------------------------------------------------- body


def skin_body(arm, p, look, tail_kind):
    """A skin-modifier skeleton along the bones: torso, neck, head and snout, legs, tail."""
    bones = arm.data.bones
    verts, edges, radii = [], [], []

    def v(co, r):
        verts.append(Vector(co))
        radii.append(r if isinstance(r, tuple) else (r, r))
        return len(verts) - 1

    def chain(points):
        ids = [v(c, r) for c, r in points]
        for a, b in zip(ids, ids[1:]):
            edges.append((a, b))
        return ids

    br = p.body_r
    hips = bones["hips"]
    chest = bones["chest"]
    neck = bones["neck"]
    head = bones["head"]
    belly = look.get("belly", 1.0)
    torso = chain([
        (hips.head_local + Vector((0, 0.02, -br * 0.25)), (br * 0.92, br * 0.88)),
        (hips.tail_local + Vector((0, 0, -br * 0.3)), (br * 1.0, br * belly)),
        (chest.tail_local + Vector((0, br * 0.1, -br * 0.25)), (br * 1.02, br * 1.05)),
        (neck.tail_local + Vector((0, 0, -p.head_r * 0.3)), (br * 0.62, br * 0.62)),
    ])
    hd = head.head_local + Vector((0, -p.head_r * 0.25, p.head_r * 0.05))
    head_ids = chain([
        (hd, (p.head_r, p.head_r * 0.95)),
        (hd + Vector((0, -p.head_r * 0.55 - p.snout * 0.5, -p.head_r * 0.3)),
         (p.head_r * 0.55, p.head_r * 0.45)),
        (hd + Vector((0, -p.head_r * 0.75 - p.snout, -p.head_r * 0.35)),
         (p.head_r * 0.42, p.head_r * 0.36)),
    ])
    edges.append((torso[-1], head_ids[0]))
    lr = p.leg_r
    for side in ("L", "R"):
        ua, fa, pw = bones["upperarm." + side], bones["forearm." + side], bones["paw." + side]
        leg = chain([
            (ua.head_local + Vector((0, 0, 0.02)), lr * 1.45),
            (fa.head_local, lr * 1.05),
            (pw.head_local, lr * 0.9),
            (pw.tail_local + Vector((0, 0, -lr * 0.1)), (lr * 1.0, lr * 0.7)),
        ])
        edges.append((torso[2], leg[0]))
        th, sh, hp = bones["thigh." + side], bones["shin." + side], bones["hindpaw." + side]
        leg = chain([
            (th.head_local + Vector((0, 0, 0.02)), lr * 1.7),
            (sh.head_local, lr * 1.2),
            (hp.head_local, lr * 0.9),
            (hp.tail_local + Vector((0, 0, -lr * 0.1)), (lr * 1.0, lr * 0.7)),
        ])
        edges.append((torso[0], leg[0]))
    # Tail: thickness by kind.
    tr = {"long": 0.22, "bushy": 0.42, "stub": 0.32, "curl": 0.3, "up": 0.22}[tail_kind] * br
    tips = [bones["tail.1"].head_local, bones["tail.1"].tail_local, bones["tail.2"].tail_local,
            bones["tail.3"].tail_local]
    taper = (1.0, 0.95, 0.8, 0.45) if tail_kind == "bushy" else (1.0, 0.8, 0.65, 0.35)
    tail = chain([(t, tr * k) for t, k in zip(tips, taper)])
    edges.append((torso[0], tail[0]))

    mesh = bpy.data.meshes.new("Body")
    mesh.from_pydata([tuple(x) for x in verts], edges, [])
    body = bpy.data.objects.new("Body", mesh)
    bpy.context.scene.collection.objects.link(body)
    skin = body.modifiers.new("Skin", "SKIN")
    skin.use_smooth_shade = True
    skin.branch_smoothing = 0.6
    for i, (rx, ry) in enumerate(radii):
        mesh.skin_vertices[0].data[i].radius = (rx, ry)
    mesh.skin_vertices[0].data[0].use_root = True
    sub = body.modifiers.new("Smooth", "SUBSURF")
    sub.levels = 1
    sub.render_levels = 1
    bpy.context.view_layer.objects.active = body
    body.select_set(True)
    bpy.ops.object.modifier_apply(modifier="Skin")
    bpy.ops.object.modifier_apply(modifier="Smooth")
    bpy.ops.object.shade_smooth()
    return body


def rigid_head(body, arm, p):
    """The skull and snout turn with the head bone alone, so the eyes and nose stay on them."""
    head = arm.data.bones["head"]
    g = body.vertex_groups["head"]
    others = [vg for vg in body.vertex_groups if vg.name != "head"]
    limit_y = head.head_local.y - p.head_r * 0.15
    ids = [v.index for v in body.data.vertices if v.co.y < limit_y and v.co.z > p.hip_h * 0.8]
    for vg in others:
        vg.remove(ids)
    g.add(ids, 1.0, "REPLACE")


def blob(name, centre, size, bone, segments=10, rings=6, rotation=(0, 0, 0)):
    """A small scaled sphere rigidly bound to one bone (ears, eyes, nose)."""
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=rings, radius=1.0,
                                         location=centre, rotation=rotation)
    o = bpy.context.active_object
    o.name = name
    o.scale = size
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    bpy.ops.object.shade_smooth()
    g = o.vertex_groups.new(name=bone)
    g.add(list(range(len(o.data.vertices))), 1.0, "REPLACE")
    return o


def ears(arm, p, look):
    kind = look.get("ears", "pointy")
    out = []
    head = arm.data.bones["head"]
    for side, sx in (("L", 1), ("R", -1)):
        base = arm.data.bones["ear." + side].head_local
        r = p.head_r
        if kind == "floppy":  # hangs beside the head
            o = blob("Ear" + side, base + Vector((sx * r * 0.42, r * 0.05, -r * 0.42)),
                     (r * 0.12, r * 0.34, r * 0.62), "ear." + side, rotation=(0, sx * 0.3, 0))
        elif kind == "fold":  # stands, then tips forward
            o = blob("Ear" + side, base + Vector((0, -r * 0.15, r * 0.35)),
                     (r * 0.38, r * 0.16, r * 0.5), "ear." + side, rotation=(-0.7, sx * -0.3, 0))
        elif kind == "round":
            o = blob("Ear" + side, base + Vector((sx * r * 0.1, 0, r * 0.3)),
                     (r * 0.36, r * 0.12, r * 0.36), "ear." + side, rotation=(0, sx * -0.4, 0))
        else:  # pointy: a tall narrow triangle of a blob
            o = blob("Ear" + side, base + Vector((sx * r * 0.08, 0, r * 0.45)),
                     (r * 0.36, r * 0.12, r * 0.5), "ear." + side, segments=8, rings=5,
                     rotation=(0, sx * -0.3, 0))
            # Narrow the top into a point.
            top = max(v.co.z for v in o.data.vertices)
            bottom = min(v.co.z for v in o.data.vertices)
            for v in o.data.vertices:
                t = (v.co.z - bottom) / max(top - bottom, 1e-6)
                centre = o.location if False else Vector((0, 0, 0))
                v.co.x = base.x + sx * r * 0.08 + (v.co.x - base.x - sx * r * 0.08) * (1.25 - t)
                v.co.y = base.y + (v.co.y - base.y) * (1.2 - 0.6 * t)
        out.append(o)
    return out, head


def surface(body, origin, direction):
    """Where a ray from inside the body leaves its skin (the rest pose)."""
    direction = direction.normalized()
    hit, location, normal, _ = body.ray_cast(origin + direction * 0.5, -direction)
    return location if hit else origin + direction * 0.1


def face(arm, p, body):
    """Eyes and nose set into the skin of the face, found by rays from inside the head."""
    head = arm.data.bones["head"]
    r = p.head_r
    hd = head.head_local + Vector((0, -r * 0.25, r * 0.05))
    parts = []
    er = r * (0.15 if p.cat else 0.13)
    for sx in (1, -1):
        d = Vector((sx * 0.42, -0.85, 0.3 if p.cat else 0.32)).normalized()
        at = surface(body, hd, d) - d * er * 0.45
        parts.append(blob("Eye", at, (er, er * 0.8, er * 1.1), "head", 10, 6))
    d = Vector((0, -1, -0.1 if p.cat else -0.05)).normalized()
    tip = surface(body, hd + Vector((0, 0, -r * 0.25 if not p.cat else -r * 0.1)), d)
    nr = r * (0.1 if p.cat else 0.16)
    parts.append(blob("Nose", tip - d * nr * 0.4 + Vector((0, 0, nr * 0.2)),
                      (nr, nr * 0.75, nr * 0.7), "head", 10, 6))
    return parts


# ---------------------------------------------------------------- colours


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def coat_colour(co, normal, p, look, bones):
    """The coat at a rest-pose point: base colour, then the look's markings over it."""
    base = look["coat"]
    second = look.get("second", (0.96, 0.94, 0.9))
    c = base
    marks = look.get("marks", [])
    y_rel = co.y / max(p.body_len * 0.5, 1e-6)  # -1 front of the body .. 1 back
    head_y = bones["head"].head_local.y
    if "belly" in marks and normal.z < -0.25 and co.z > p.leg_r * 3:
        c = second
    if "chest" in marks and co.y < -p.body_len * 0.3 and co.y > head_y and normal.y < -0.2 and co.z < p.hip_h + p.body_r * 0.4:
        c = second
    if "muzzle" in marks and co.y < head_y - p.head_r * 0.6:
        c = second
    if "blaze" in marks and co.y < head_y and abs(co.x) < p.head_r * 0.18 and co.z > p.hip_h + p.body_r * 0.6:
        c = second
    if "socks" in marks and co.z < p.hip_h * 0.3:
        c = second
    if "saddle" in marks and normal.z > 0.35 and abs(y_rel) < 0.85 and co.z > p.hip_h:
        c = look.get("third", (0.12, 0.1, 0.09))
    if "tailtip" in marks and co.y > p.body_len * 0.5 + p.tail_len * 0.55:
        c = second
    if "patches" in marks:
        # A few round patches placed by the look.
        for (px, py, pz, pr) in look.get("patch_at", []):
            if (Vector((px, py, pz)) * p.scale - co).length < pr * p.scale:
                c = look.get("third", (0.12, 0.1, 0.09))
    if "stripes" in marks and co.z > p.hip_h * 0.8 and normal.z > -0.2:
        band = math.sin(co.y * 55.0 + co.z * 10.0)
        if band > 0.35:
            c = look.get("third", (0.3, 0.2, 0.1))
    if "points" in marks:  # dark face, ears, paws and tail
        if co.y < head_y - p.head_r * 0.5 or co.z < p.hip_h * 0.35 or co.y > p.body_len * 0.5 + 0.05:
            c = look.get("third", (0.25, 0.18, 0.14))
    if "mask" in marks and co.y < head_y - p.head_r * 0.3 and abs(co.x) > p.head_r * 0.25 and co.z > head_y * 0 + bones["head"].head_local.z - p.head_r * 0.1:
        c = look.get("third", (0.15, 0.12, 0.1))
    return c


def linear(colour):
    """The looks are written as the colours seen; glTF's material colours are linear."""
    return tuple(c ** 2.2 for c in colour[:3])


def flat_material(name, colour, roughness):
    shown = colour
    colour = linear(colour)
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    b = m.node_tree.nodes["Principled BSDF"]
    b.inputs["Base Color"].default_value = (colour[0], colour[1], colour[2], 1)
    b.inputs["Roughness"].default_value = roughness
    m.diffuse_color = (shown[0], shown[1], shown[2], 1)  # what the authoring preview shows
    return m


def paint(body, p, look, arm):
    """Each face takes the coat colour most of its corners have: one material per colour, so a
    marking is a region of its own with no texture and no vertex colours."""
    mesh = body.data
    ear_groups = {body.vertex_groups[n].index for n in ("ear.L", "ear.R")}
    ear_colour = look.get("ear_colour", look["coat"])
    eyes = mesh.materials.find("Eyes")
    corner = []
    for vert in mesh.vertices:
        c = coat_colour(vert.co, vert.normal, p, look, arm.data.bones)
        if any(g.group in ear_groups and g.weight > 0.5 for g in vert.groups):
            c = tuple(ear_colour)
        corner.append(tuple(round(x, 3) for x in c))
    names = {tuple(round(x, 3) for x in look["coat"]): "Coat"}
    slots = {}
    for poly in mesh.polygons:
        if poly.material_index == eyes:
            continue
        votes = {}
        for v in poly.vertices:
            votes[corner[v]] = votes.get(corner[v], 0) + 1
        colour = max(votes.items(), key=lambda kv: (kv[1], kv[0] == tuple(look["coat"])))[0]
        if colour not in slots:
            name = names.get(colour, "Marking%d" % len(slots))
            mesh.materials.append(flat_material(name, colour, 0.85))
            slots[colour] = len(mesh.materials) - 1
        poly.material_index = slots[colour]
    # The placeholder slots the body and ears came with are left unused; drop them.
    for name in ("Body", "Ear"):
        i = mesh.materials.find(name)
        if i >= 0:
            mesh.materials.pop(index=i)


def materials(p, look):
    body = flat_material("Body", look["coat"], 0.85)
    dark = flat_material("Eyes", (0.03, 0.025, 0.025), 0.25)
    ear = flat_material("Ear", look.get("ear_colour", look["coat"]), 0.9)
    return body, dark, ear


# ---------------------------------------------------------------- clips


def axis_angle(bone, axis, degrees):
    """A pose rotation about an armature-space axis of the rest pose, in the bone's frame."""
    local = bone.matrix_local.to_3x3().inverted() @ Vector(axis)
    return Quaternion(local.normalized(), math.radians(degrees))


PITCH = (1, 0, 0)  # positive lowers a forward-pointing bone's tip, swings a leg's foot back
YAW = (0, 0, 1)  # positive turns towards +x
ROLL = (0, 1, 0)


class Clip:
    def __init__(self, arm, name, seconds):
        self.arm = arm
        self.name = name
        self.frames = max(1, round(seconds * FPS))
        self.keys = {}  # bone -> {frame: (quat or None, loc or None)}

    def rot(self, bone, frame_t, *turns):
        """Rotation at time fraction frame_t (0..1) from (axis, degrees) pairs."""
        b = self.arm.data.bones[bone]
        q = Quaternion()
        for axis, deg in turns:
            q = axis_angle(b, axis, deg) @ q
        self.keys.setdefault(bone, {}).setdefault(round(frame_t * self.frames), [None, None])[0] = q

    def loc(self, bone, frame_t, offset):
        """Moves a bone by an armature-space offset of the rest pose."""
        b = self.arm.data.bones[bone]
        local = b.matrix_local.to_3x3().inverted() @ Vector(offset)
        self.keys.setdefault(bone, {}).setdefault(round(frame_t * self.frames), [None, None])[1] = local

    def make(self):
        act = bpy.data.actions.new(self.name)
        pose = self.arm.pose.bones
        for bone, frames in self.keys.items():
            pb = pose[bone]
            pb.rotation_mode = "QUATERNION"
            path = 'pose.bones["%s"]' % bone
            for f in sorted(frames):
                q, l = frames[f]
                if q is not None:
                    for i in range(4):
                        fc = act.fcurves.find(path + ".rotation_quaternion", index=i) or \
                            act.fcurves.new(path + ".rotation_quaternion", index=i, action_group=bone)
                        fc.keyframe_points.insert(f + 1, q[i])
                if l is not None:
                    for i in range(3):
                        fc = act.fcurves.find(path + ".location", index=i) or \
                            act.fcurves.new(path + ".location", index=i, action_group=bone)
                        fc.keyframe_points.insert(f + 1, l[i])
        for fc in act.fcurves:
            for k in fc.keyframe_points:
                k.interpolation = "LINEAR"
        act.frame_range = (1, self.frames + 1)
        return act


def cycle(n):
    return [i / n for i in range(n + 1)]


def legs_still(c, t):
    for s in ("L", "R"):
        for b in ("upperarm", "forearm", "paw", "thigh", "shin", "hindpaw"):
            c.rot(b + "." + s, t)


def make_clips(arm, p, tail_kind):
    clips = []
    wag_base = -25 if tail_kind in ("curl", "up", "stub") else 0

    # Idle: breathing, a slow look around, the tail swaying a little.
    c = Clip(arm, "Idle", 3.0)
    for t in cycle(6):
        a = math.sin(t * 2 * math.pi)
        c.rot("chest", t, (PITCH, 1.5 * a))
        c.rot("neck", t, (PITCH, -2 * a))
        c.rot("head", t, (YAW, 10 * math.sin(t * 2 * math.pi)), (PITCH, 3 * math.cos(t * 4 * math.pi)))
        c.rot("tail.1", t, (YAW, 10 * math.sin(t * 2 * math.pi)), (PITCH, wag_base * 0.3))
        c.rot("tail.2", t, (YAW, 6 * math.sin(t * 2 * math.pi - 0.8)))
        c.rot("ear.L", t, (ROLL, 4 * a))
        c.rot("ear.R", t, (ROLL, -4 * a))
    clips.append(c)

    # Walk: diagonal pairs swing together, knees and elbows fold on the forward swing.
    c = Clip(arm, "Walk", 0.8)
    amp = 30.0
    for t in cycle(8):
        ph = t * 2 * math.pi
        for s, sx in (("L", 1), ("R", -1)):
            front = math.sin(ph + (0 if s == "L" else math.pi))
            rear = -front
            fwd_f = max(0.0, math.cos(ph + (0 if s == "L" else math.pi)))
            fwd_r = max(0.0, -math.cos(ph + (0 if s == "L" else math.pi)))
            c.rot("upperarm." + s, t, (PITCH, -amp * front))
            c.rot("forearm." + s, t, (PITCH, -35 * fwd_f))
            c.rot("paw." + s, t, (PITCH, 20 * fwd_f))
            c.rot("thigh." + s, t, (PITCH, -amp * rear))
            c.rot("shin." + s, t, (PITCH, 30 * fwd_r))
            c.rot("hindpaw." + s, t, (PITCH, -20 * fwd_r))
        c.loc("hips", t, (0, 0, 0.012 * p.scale * abs(math.cos(ph))))
        c.rot("hips", t, (ROLL, 3 * math.sin(ph)))
        c.rot("chest", t, (YAW, 3 * math.sin(ph)))
        c.rot("head", t, (PITCH, 3 * math.cos(2 * ph)))
        c.rot("tail.1", t, (YAW, 12 * math.sin(ph)), (PITCH, wag_base * 0.5))
        c.rot("tail.2", t, (YAW, 10 * math.sin(ph - 1.0)))
    clips.append(c)
    stride = 4 * p.hip_h * math.sin(math.radians(amp))

    # Sit: the hips drop and tip back, the hind legs fold under, the front legs stand straight.
    sit_hips = 38 if p.cat else 35
    drop = p.hip_h * 0.5

    def sit_pose(c, t, breathe):
        c.loc("root", t, (0, p.body_len * 0.08, -drop))
        c.rot("hips", t, (PITCH, -sit_hips))
        c.rot("chest", t, (PITCH, -8 + breathe))
        c.rot("neck", t, (PITCH, 25))
        c.rot("head", t, (PITCH, 18 - breathe))
        for s in ("L", "R"):
            c.rot("upperarm." + s, t, (PITCH, sit_hips + 8))
            c.rot("forearm." + s, t)
            c.rot("paw." + s, t)
            c.rot("thigh." + s, t, (PITCH, -35))
            c.rot("shin." + s, t, (PITCH, 140))
            c.rot("hindpaw." + s, t, (PITCH, -70))
        c.rot("tail.1", t, (PITCH, 55 + wag_base * 0.2), (YAW, 20))
        c.rot("tail.2", t, (YAW, 25))

    c = Clip(arm, "Sit", 3.0)
    for t in cycle(4):
        sit_pose(c, t, 1.5 * math.sin(t * 2 * math.pi))
    clips.append(c)

    # Sleep: lying on the belly, legs tucked, head down on the front paws, slow breathing.
    c = Clip(arm, "Sleep", 4.0)
    for t in cycle(4):
        b = math.sin(t * 2 * math.pi)
        c.loc("root", t, (0, 0, -p.hip_h + p.body_r * 0.95))
        c.rot("chest", t, (PITCH, 1.5 * b))
        c.rot("neck", t, (PITCH, 30))
        c.rot("head", t, (PITCH, 25 + 2 * b))
        for s, sx in (("L", 1), ("R", -1)):
            c.rot("upperarm." + s, t, (PITCH, -80))
            c.rot("forearm." + s, t, (PITCH, -10))
            c.rot("paw." + s, t, (PITCH, 0))
            c.rot("thigh." + s, t, (PITCH, -70), (YAW, sx * 10))
            c.rot("shin." + s, t, (PITCH, 130))
            c.rot("hindpaw." + s, t, (PITCH, -60))
        c.rot("tail.1", t, (PITCH, 60), (YAW, 40))
        c.rot("tail.2", t, (YAW, 30))
        c.rot("ear.L", t, (ROLL, 15))
        c.rot("ear.R", t, (ROLL, -15))
    clips.append(c)

    # Eat and drink: the head goes down to the bowl; chewing nods, lapping is quicker.
    for name, seconds, nod, keys in (("Eat", 1.2, 7, 6), ("Drink", 0.6, 4, 4)):
        c = Clip(arm, name, seconds)
        for t in cycle(keys):
            a = math.sin(t * 2 * math.pi)
            c.rot("chest", t, (PITCH, 6))
            c.rot("neck", t, (PITCH, 60))
            c.rot("head", t, (PITCH, 30 + nod * a))
            for s in ("L", "R"):
                c.rot("upperarm." + s, t, (PITCH, 8))
                c.rot("forearm." + s, t, (PITCH, -14))
            c.rot("tail.1", t, (YAW, 15 * math.sin(t * 4 * math.pi)), (PITCH, wag_base * 0.5))
        clips.append(c)

    # Carried: held under the chest, legs hang down and a little forward, tail down.
    c = Clip(arm, "Carried", 2.0)
    for t in cycle(4):
        a = math.sin(t * 2 * math.pi)
        for s in ("L", "R"):
            c.rot("upperarm." + s, t, (PITCH, -15 + 4 * a))
            c.rot("forearm." + s, t, (PITCH, -10))
            c.rot("paw." + s, t, (PITCH, 35))
            c.rot("thigh." + s, t, (PITCH, 20 - 4 * a))
            c.rot("shin." + s, t, (PITCH, 15))
            c.rot("hindpaw." + s, t, (PITCH, 35))
        c.rot("head", t, (YAW, 15 * a), (PITCH, -8))
        c.rot("tail.1", t, (PITCH, 45), (YAW, 5 * a))
        c.rot("tail.2", t, (PITCH, 10))
    clips.append(c)

    # Shake: the body wrings itself dry from head to tail, then settles.
    c = Clip(arm, "Shake", 1.2)
    for t in cycle(24):
        env = math.sin(min(t / 0.85, 1.0) * math.pi)
        w = math.sin(t * 2 * math.pi * 6)
        c.rot("neck", t, (ROLL, 28 * env * w))
        c.rot("head", t, (ROLL, 22 * env * math.sin(t * 2 * math.pi * 6 - 0.6)))
        c.rot("chest", t, (ROLL, 20 * env * math.sin(t * 2 * math.pi * 6 - 1.2)))
        c.rot("hips", t, (ROLL, 14 * env * math.sin(t * 2 * math.pi * 6 - 1.8)))
        c.rot("tail.1", t, (YAW, 30 * env * math.sin(t * 2 * math.pi * 6 - 2.4)))
        c.rot("ear.L", t, (ROLL, 12 * env * w))
        c.rot("ear.R", t, (ROLL, 12 * env * w))
    clips.append(c)

    # Wag: standing happy, the tail high and quick, the hips swaying with it.
    c = Clip(arm, "Wag", 0.5)
    for t in cycle(8):
        a = math.sin(t * 2 * math.pi)
        c.rot("tail.1", t, (PITCH, -25 + wag_base * 0.4), (YAW, 35 * a))
        c.rot("tail.2", t, (YAW, 30 * math.sin(t * 2 * math.pi - 0.9)))
        c.rot("tail.3", t, (YAW, 20 * math.sin(t * 2 * math.pi - 1.8)))
        c.rot("hips", t, (YAW, 4 * a))
        c.rot("head", t, (PITCH, -8), (ROLL, 5 * math.sin(t * 2 * math.pi)))
        c.rot("ear.L", t, (ROLL, -6))
        c.rot("ear.R", t, (ROLL, 6))
    clips.append(c)
    return clips, stride


# ---------------------------------------------------------------- assembly and export


def build(species, look, out_name):
    clear()
    p = Plan(species, look)
    arm = make_armature(p)
    tail_kind = add_tail(arm, p, look)
    body = skin_body(arm, p, look, tail_kind)

    # Bind the body by bone heat; ears, eyes and nose follow their bone rigidly.
    bpy.ops.object.select_all(action="DESELECT")
    body.select_set(True)
    arm.select_set(True)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.parent_set(type="ARMATURE_AUTO")
    rigid_head(body, arm, p)
    coat, dark, inner = materials(p, look)
    body.data.materials.append(coat)

    ear_parts, _ = ears(arm, p, look)
    face_parts = face(arm, p, body)
    for o in ear_parts:
        o.data.materials.append(inner)
    for o in face_parts:
        o.data.materials.append(dark)
    bpy.ops.object.select_all(action="DESELECT")
    for o in ear_parts + face_parts:
        o.select_set(True)
    body.select_set(True)
    bpy.context.view_layer.objects.active = body
    bpy.ops.object.join()
    paint(body, p, look, arm)

    clips, stride = make_clips(arm, p, tail_kind)
    arm.animation_data_create()
    for clip in clips:
        act = clip.make()
        act.id_root = "OBJECT"
        track = arm.animation_data.nla_tracks.new()
        track.name = clip.name
        track.strips.new(clip.name, 1, act)
        track.mute = True
    arm.animation_data.action = None
    # Read by the game to play the walk at the speed the animal moves.
    arm["walk_stride"] = round(stride, 4)

    if os.environ.get("SHELTER_PREVIEW"):
        preview(os.environ["SHELTER_PREVIEW"], os.environ.get("SHELTER_VIEW", "side"))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "models", out_name)
    bpy.ops.export_scene.gltf(
        filepath=os.path.normpath(out), export_format="GLB", export_yup=True,
        export_texcoords=False, export_normals=True, export_colors=False,
        export_materials="EXPORT", export_skins=True, export_all_influences=False,
        export_animations=True, export_nla_strips=True, export_force_sampling=False,
        export_def_bones=False, export_extras=True, export_apply=False)
    print("model:", out_name, "vertices", len(body.data.vertices), "stride", round(stride, 3))


def preview(out_dir, view="side"):
    """Renders the rest pose and each clip a third of the way in (a look while authoring)."""
    scene = bpy.context.scene
    arm = next(o for o in scene.objects if o.type == "ARMATURE")
    cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
    scene.collection.objects.link(cam)
    scene.camera = cam
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.shading.color_type = "MATERIAL"
    scene.render.resolution_x = 320
    scene.render.resolution_y = 260
    cam.location = {"side": Vector((1.5, -0.7, 0.5)), "front": Vector((0.5, -1.5, 0.8)),
                    "face": Vector((0.25, -0.9, 0.6))}[view]
    cam.rotation_euler = (Vector((0, -0.25 if view == "face" else 0, 0.45 if view == "face" else 0.3)) - cam.location).to_track_quat("-Z", "Y").to_euler()
    scene.render.filepath = "%s/Rest.png" % out_dir
    bpy.ops.render.render(write_still=True)
    for track in arm.animation_data.nla_tracks:
        act = track.strips[0].action
        for pb in arm.pose.bones:  # unkeyed bones stand at rest, as the game plays them
            pb.rotation_quaternion = (1, 0, 0, 0)
            pb.location = (0, 0, 0)
        arm.animation_data.action = act
        a, b = act.frame_range
        scene.frame_set(int(a + (b - a) * 0.3))
        scene.render.filepath = "%s/%s.png" % (out_dir, act.name)
        bpy.ops.render.render(write_still=True)
    arm.animation_data.action = None
    contact_sheet(out_dir, ["Rest"] + [t.strips[0].action.name for t in arm.animation_data.nla_tracks])


def contact_sheet(out_dir, names, columns=5):
    import numpy as np
    tiles = []
    for n in names:
        img = bpy.data.images.load("%s/%s.png" % (out_dir, n))
        w, h = img.size
        tiles.append(np.array(img.pixels[:]).reshape(h, w, 4))
    rows = (len(tiles) + columns - 1) // columns
    h, w = tiles[0].shape[:2]
    sheet = np.zeros((rows * h, columns * w, 4))
    for i, t in enumerate(tiles):
        r = rows - 1 - i // columns
        sheet[r * h:(r + 1) * h, (i % columns) * w:(i % columns + 1) * w] = t
    out = bpy.data.images.new("sheet", columns * w, rows * h)
    out.pixels = sheet.ravel()
    out.filepath_raw = "%s/sheet.png" % out_dir
    out.file_format = "PNG"
    out.save()
