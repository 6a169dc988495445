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


def cylinder(name, centre, radius, depth, mat, axis="x", vertices=16, parent=None):
    rotation = {"x": (0, math.pi / 2, 0), "y": (math.pi / 2, 0, 0), "z": (0, 0, 0)}[axis]
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth,
                                        location=centre, rotation=rotation)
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
