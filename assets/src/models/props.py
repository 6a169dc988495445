# Shared pieces of the game's rigid models (vehicles, the drone): bevelled boxes, wheels and
# flat-coloured materials, one object per moving part so the game can turn it by its node name
# ("Wheel.FL", "Rotor.1", ...), exported as one .glb.
#
# Axes while modelling: Blender's (z up, the front facing -y); the glTF exporter turns that
# into y up, facing +z. The object's origin is where the game's object stands.
import math
import os

import bpy
from mathutils import Vector

_materials = {}


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _materials.clear()


def material(name, colour, roughness=0.6, metallic=0.0):
    if name in _materials:
        return _materials[name]
    shown = colour
    # Written as the colour seen; glTF's material colours are linear.
    colour = tuple(c ** 2.2 for c in colour[:3])
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    b = m.node_tree.nodes["Principled BSDF"]
    b.inputs["Base Color"].default_value = (colour[0], colour[1], colour[2], 1)
    b.inputs["Roughness"].default_value = roughness
    b.inputs["Metallic"].default_value = metallic
    m.diffuse_color = (shown[0], shown[1], shown[2], 1)
    _materials[name] = m
    return m


def _finish(o, name, mat, parent):
    o.name = name
    o.data.name = name
    if mat is not None:
        o.data.materials.append(mat)
    if parent is not None:
        o.parent = parent
    return o


def box(name, centre, size, mat, bevel=0.04, parent=None, segments=2):
    """A box `size` metres across with rounded edges, its origin at its centre."""
    bpy.ops.mesh.primitive_cube_add(size=1.0, location=centre)
    o = bpy.context.active_object
    o.scale = size
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    if bevel > 0:
        m = o.modifiers.new("Bevel", "BEVEL")
        m.width = bevel
        m.segments = segments
        m.limit_method = "ANGLE"
        bpy.ops.object.modifier_apply(modifier="Bevel")
    bpy.ops.object.shade_flat()
    return _finish(o, name, mat, parent)


def cylinder(name, centre, radius, depth, mat, axis="x", vertices=16, parent=None, caps=True):
    rotation = {"x": (0, math.pi / 2, 0), "y": (math.pi / 2, 0, 0), "z": (0, 0, 0)}[axis]
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth,
                                        location=centre, rotation=rotation,
                                        end_fill_type="NGON" if caps else "NOTHING")
    o = bpy.context.active_object
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    bpy.ops.object.shade_smooth()
    return _finish(o, name, mat, parent)


def join(objects, name):
    """One object of several (same moving part), keeping each piece's material."""
    bpy.ops.object.select_all(action="DESELECT")
    for o in objects:
        o.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    o = bpy.context.active_object
    o.name = name
    o.data.name = name
    return o


def wheel(name, centre, radius, width, parent):
    """A tyre with its hub, turning about its own x axis (the origin is the axle)."""
    tyre = cylinder(name, centre, radius, width, material("Tyre", (0.06, 0.06, 0.07), 0.9))
    hub = cylinder(name + "Hub", centre + Vector((math.copysign(width * 0.06, centre[0]), 0, 0)),
                   radius * 0.55, width * 0.95, material("Hub", (0.75, 0.76, 0.78), 0.4, 0.6),
                   vertices=12)
    o = join([tyre, hub], name)
    o.parent = parent
    return o


def root(name):
    """An empty at the object's origin that every part hangs from."""
    o = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(o)
    return o


def export(out_name):
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "models", out_name)
    bpy.ops.export_scene.gltf(
        filepath=os.path.normpath(out), export_format="GLB", export_yup=True,
        export_texcoords=False, export_normals=True, export_colors=False,
        export_materials="EXPORT", export_skins=False, export_animations=False,
        export_extras=False, export_apply=False)
    count = sum(len(o.data.vertices) for o in bpy.data.objects if o.type == "MESH")
    print("model:", out_name, "vertices", count)


# --- Props of the shelter's rooms, written in the game's own axes ------------------------------
# The game's axes: y up, +z the object's front, +x to its right as seen from behind it (the
# world is left-handed). g() turns such a point into Blender's (z up, front -y; the exporter and
# the game's x mirror bring it back), so a prop is written with the numbers the scene uses.


# The vehicles' scripts: the game's axes (x across, y up, z forward from the origin) placed in
# Blender's without the x mirror of `g`; the vehicles were built to it (their doors' sides).
def vehicle_at(x, y, z):
    return (x, -z, y)


def vehicle_size(w, h, l):
    """(across, up, along) in the game's axes as Blender's (x, y, z) extent."""
    return (w, l, h)


def g(x, y, z):
    return Vector((-x, -z, y))


def gbox(name, centre, size, mat, bevel=0.02, parent=None, segments=2):
    """A box `size` = (x, y, z) metres in the game's axes about `centre`."""
    return box(name, g(*centre), (size[0], size[2], size[1]), mat, bevel, parent, segments)


def gcyl(name, centre, radius, height, mat, axis="y", vertices=16, parent=None, caps=True):
    """A cylinder along the game's `axis` (y: upright); without `caps` an open tube (a bar whose
    ends are hidden in its rails)."""
    return cylinder(name, g(*centre), radius, height, mat, {"x": "x", "y": "z", "z": "y"}[axis],
                    vertices, parent, caps)


def _smooth(o, angle=35.0):
    bpy.ops.object.shade_smooth()
    o.data.use_auto_smooth = True
    o.data.auto_smooth_angle = math.radians(angle)


def gbowl(name, floor, bottom, top, height, wall, mat, parent=None, vertices=24):
    """A hollow bowl standing on `floor` (a game point): `bottom` and `top` its outer radii."""
    import bmesh
    c = g(*floor)
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=bottom, radius2=top, depth=height,
                                    location=(c.x, c.y, c.z + height / 2))
    o = bpy.context.active_object
    bm = bmesh.new()
    bm.from_mesh(o.data)
    lid = max(bm.faces, key=lambda f: f.calc_center_median().z)
    bmesh.ops.delete(bm, geom=[lid], context="FACES_ONLY")
    bm.to_mesh(o.data)
    bm.free()
    m = o.modifiers.new("Wall", "SOLIDIFY")
    m.thickness = wall
    m.offset = -1.0  # inwards: the outer radii and the foot stay as given
    bpy.ops.object.modifier_apply(modifier="Wall")
    _smooth(o)
    return _finish(o, name, mat, parent)


def gdisc(name, centre, radius, thickness, mat, parent=None, vertices=24, scale=(1.0, 1.0)):
    """A flat round (or, scaled, oval) slab lying on the floor's plane."""
    o = gcyl(name, centre, radius, thickness, mat, "y", vertices, parent)
    o.scale = (scale[0], scale[1], 1.0)
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    _smooth(o, 40.0)
    return o


def gring(name, centre, major, minor, mat, scale=(1.0, 1.0), parent=None, segments=(28, 10),
          tall=1.0):
    """A lying torus (a bed's rim, a bandage), `scale` stretching it along the game's x and z,
    `tall` along its height."""
    bpy.ops.mesh.primitive_torus_add(major_radius=major, minor_radius=minor,
                                     major_segments=segments[0], minor_segments=segments[1],
                                     location=g(*centre))
    o = bpy.context.active_object
    o.scale = (scale[0], scale[1], tall)
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    bpy.ops.object.shade_smooth()
    return _finish(o, name, mat, parent)


def gblob(name, centre, radii, mat, parent=None, segments=(16, 8), subdivisions=0):
    """A squashed sphere (a cushion, a mound of food) with radii (x, y, z) in the game's axes."""
    if subdivisions:
        bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=subdivisions, radius=1.0,
                                              location=g(*centre))
    else:
        bpy.ops.mesh.primitive_uv_sphere_add(segments=segments[0], ring_count=segments[1],
                                             radius=1.0, location=g(*centre))
    o = bpy.context.active_object
    o.scale = (radii[0], radii[2], radii[1])
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    bpy.ops.object.shade_smooth()
    return _finish(o, name, mat, parent)


def turn(o, yaw=0.0, pitch=0.0, roll=0.0):
    """Turns a part in place: `yaw` about the game's up axis, `pitch` about its x, `roll` about
    its z (degrees)."""
    o.rotation_euler = (math.radians(pitch), math.radians(roll), math.radians(-yaw))
    return o


def merged(root_object, keep=()):
    """Joins every part into one object per model (one draw per material), keeping the parts
    named in `keep` (those the game moves) as nodes of their own."""
    parts = [o for o in bpy.data.objects if o.type == "MESH" and o.name not in keep]
    if not parts:
        return None
    bpy.ops.object.select_all(action="DESELECT")
    for o in parts:
        o.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    o = bpy.context.active_object
    o.name = root_object.name + "Body"
    o.data.name = o.name
    bpy.ops.object.parent_clear(type="CLEAR_KEEP_TRANSFORM")
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    o.parent = root_object
    return o


def cage_front(frame_colour, out_name):
    """The barred front of a cage room, seen from the hall: its origin is the middle of the
    front on the floor, the room at +x. Two barred panels, a frame over the doorway with a paw
    plaque, and the door folded back flat against the left panel (the game never shuts it)."""
    clear()
    frame = material("Frame", frame_colour, 0.45, 0.1)
    bars = material("Bars", (0.78, 0.8, 0.83), 0.3, 0.7)
    plaque = bars  # a metal plate: with the paw in the frame's colour, two draws a front
    paw = frame  # six fronts show at once: each in two materials, two draws
    root_object = root(out_name.split(".")[0])
    top, half, gap = 2.1, 2.82, 0.95

    def panel(z0, z1, x=0.0, prefix="Panel"):
        lo, hi = min(z0, z1), max(z0, z1)
        # Six of these fronts are in the play scene: the rails are plain boxes, cheap to draw.
        gbox(prefix + "Kick", (x, 0.14, (lo + hi) / 2), (0.05, 0.28, hi - lo), frame, 0.0)
        gbox(prefix + "Rail", (x, 1.05, (lo + hi) / 2), (0.05, 0.05, hi - lo), frame, 0.0)
        count = int((hi - lo) / 0.13)
        for i in range(count):
            z = lo + (i + 0.5) * (hi - lo) / count
            gcyl(prefix + "Bar", (x, 0.28 + (top - 0.32) / 2, z), 0.018, top - 0.32, bars, "y", 6,
                 caps=False)

    for z in (-half, -gap, gap, half):
        gbox("Post", (0, top / 2, z), (0.1, top, 0.1), frame, 0.02, segments=1)
    gbox("Top", (0, top, 0), (0.1, 0.1, 2 * half + 0.1), frame, 0.02, segments=1)
    panel(-half, -gap)
    panel(gap, half)
    # The door, swung all the way out against the left panel: its own frame, bars and latch.
    door = -0.1
    gbox("DoorHinge", (door / 2, 0.5, -gap), (0.12, 0.08, 0.06), bars, 0.0)
    gbox("DoorHinge", (door / 2, 1.7, -gap), (0.12, 0.08, 0.06), bars, 0.0)
    for z in (-gap - 0.03, -half + 0.05):
        gbox("DoorStile", (door, (top - 0.12) / 2, z), (0.05, top - 0.14, 0.06), frame, 0.0)
    gbox("DoorHead", (door, top - 0.16, (-gap - half) / 2), (0.05, 0.05, half - gap), frame, 0.0)
    panel(-gap - 0.06, -half + 0.08, door, "Door")
    gbox("Latch", (door - 0.04, 1.05, -half + 0.1), (0.05, 0.12, 0.12), bars, 0.015)
    # A plaque over the doorway with a paw print, facing the hall.
    gbox("Plaque", (-0.06, top + 0.02, 0), (0.04, 0.34, 0.6), plaque, 0.03)
    gdisc("PawPad", (-0.085, top - 0.02, 0), 0.07, 0.012, paw, vertices=16, scale=(1.0, 0.8))
    for x, y in ((-0.09, 0.06), (-0.035, 0.1), (0.035, 0.1), (0.09, 0.06)):
        gdisc("PawToe", (-0.085, top + y, x), 0.028, 0.012, paw, vertices=12)
    for o in list(bpy.data.objects):
        if o.name.startswith("Paw"):
            # The print faces the hall (-x): its discs lie in the plaque's plane.
            o.rotation_euler = (0, math.radians(90), 0)
    merged(root_object)
    export(out_name)


def bed(rim_colour, cushion_colour, size, rim, out_name):
    """A pet bed on the floor, `size` = (x, z) metres across: a padded oval rim round a deep
    cushion the animal lies in, with a few paw prints on it (its origin the middle of the floor
    under it)."""
    clear()
    cover = material("Cover", rim_colour, 0.85)
    cushion = material("Cushion", cushion_colour, 0.9)
    print_colour = cover  # prints in the rim's colour: two draws a bed
    root_object = root(out_name.split(".")[0])
    sx, sz = size
    gdisc("Base", (0, 0.025, 0), 0.5, 0.05, cover, vertices=32, scale=(sx, sz))
    gblob("Cushion", (0, 0.075, 0), (sx / 2 - rim * 0.8, 0.085, sz / 2 - rim * 0.8), cushion,
          segments=(24, 8))
    minor = rim / min(sx, sz)
    tall = 1.6 * min(sx, sz)
    gring("Rim", (0, minor * tall + 0.005, 0), 0.5 - minor, minor, cover, (sx, sz), tall=tall)
    # Paw prints walking across the cushion's top.
    for i, (x, z) in enumerate(((-0.16, -0.06), (0.0, 0.07), (0.16, -0.04))):
        gdisc("PrintPad", (x, 0.159, z), 0.032, 0.004, print_colour, vertices=12)
        for dx, dz in ((-0.035, 0.04), (-0.012, 0.055), (0.012, 0.055), (0.035, 0.04)):
            gdisc("PrintToe", (x + dx, 0.159, z + dz), 0.012, 0.004, print_colour, vertices=8)
    merged(root_object)
    export(out_name)


def bowl(colour, out_name):
    """An empty pet bowl, 0.4 m across and 0.13 m high, its origin under it on the floor. What
    it holds is a model of its own (bowl_kibble, bowl_water_fill), so the game can show it as
    filled or eaten."""
    clear()
    root_object = root(out_name.split(".")[0])
    # One material: twelve bowls stand in the cage blocks, each one draw.
    gbowl("Bowl", (0, 0, 0), 0.165, 0.2, 0.13, 0.02, material("Bowl", colour, 0.3, 0.2), None, 28)
    merged(root_object)
    export(out_name)


def monitor(parent_offset, screen_colour, stand_height):
    """A flat monitor facing the game's +z: 0.9 m wide, its screen 0.08 to 0.62 m over its foot
    (plus `stand_height`), on a neck and a foot at `parent_offset`."""
    ox, oy, oz = parent_offset
    case = material("Case", (0.16, 0.17, 0.2), 0.5)
    screen = material("Screen", screen_colour, 0.15)
    lo = oy + stand_height
    gbox("Foot", (ox, oy + 0.01, oz - 0.05), (0.3, 0.02, 0.2), case, 0.01)
    gbox("Neck", (ox, (oy + lo + 0.3) / 2, oz - 0.07), (0.06, lo + 0.3 - oy, 0.04), case, 0.01)
    gbox("Case", (ox, lo + 0.35, oz - 0.03), (0.9, 0.58, 0.05), case, 0.02)
    gbox("Screen", (ox, lo + 0.36, oz - 0.003), (0.84, 0.5, 0.005), screen, 0.0)
    # A window and a few lines of text on it, so it reads as a computer that is on.
    light = material("ScreenLight", tuple(min(1.0, c + 0.3) for c in screen_colour), 0.2)
    gbox("Window", (ox - 0.12, lo + 0.4, oz), (0.44, 0.3, 0.003), light, 0.0)
    text = material("ScreenText", (0.2, 0.3, 0.45), 0.5)
    for i in range(4):
        gbox("Line", (ox - 0.16 + (i % 2) * 0.03, lo + 0.5 - i * 0.06, oz + 0.002),
             (0.3 - (i % 2) * 0.08, 0.02, 0.002), text, 0.0)
    gbox("Icon", (ox + 0.25, lo + 0.48, oz), (0.1, 0.1, 0.003),
         material("ScreenIcon", (0.95, 0.6, 0.25), 0.3), 0.0)
