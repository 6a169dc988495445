# Shared by the compound's models (not a model): parts written in the game's own axes - x across
# (the game's x, which the loader mirrors back from glTF's), y up, z forward - with the origin
# where the game object stands, placed in Blender's axes (z up, the front facing -y).
import math

import bpy

import props


def at(x, y, z):
    return (-x, -z, y)


def size(w, h, l):
    return (w, l, h)


def box(name, centre, extent, mat, parent, bevel=0.02):
    return props.box(name, at(*centre), size(*extent), mat, bevel, parent)


def post(name, centre, radius, height, mat, parent, vertices=10):
    """An upright cylinder `height` tall about `centre`."""
    o = props.cylinder(name, at(*centre), radius, height, mat, "z", vertices)
    o.parent = parent
    return o


def rod(name, a, b, radius, mat, parent, vertices=6):
    """A thin cylinder from point a to point b (game axes): struts, braces, cables."""
    pa, pb = [props.Vector(at(*p)) for p in (a, b)]
    d = pb - pa
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=d.length,
                                        location=(pa + pb) / 2)
    o = bpy.context.active_object
    o.rotation_mode = "QUATERNION"
    o.rotation_quaternion = d.to_track_quat("Z", "Y")
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    bpy.ops.object.shade_flat()
    return props._finish(o, name, mat, parent)


def blob(name, centre, radius, mat, parent, squash=1.0, subdivisions=1):
    """A faceted ball (an icosphere), for tree crowns and bushes."""
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=subdivisions, radius=radius,
                                          location=at(*centre))
    o = bpy.context.active_object
    o.scale = (1.0, 1.0, squash)
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    bpy.ops.object.shade_flat()
    return props._finish(o, name, mat, parent)


def cone(name, centre, radius, height, mat, parent, vertices=8):
    """An upright cone standing on `centre` (game axes)."""
    x, y, z = centre
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=radius, radius2=0.0, depth=height,
                                    location=at(x, y + height / 2, z))
    o = bpy.context.active_object
    bpy.ops.object.shade_flat()
    return props._finish(o, name, mat, parent)


def disc(name, centre, radius, thickness, mat, parent, axis="z", vertices=16):
    """A flat cylinder facing along the game's `axis` ('x', 'y' up, or 'z')."""
    blender_axis = {"x": "x", "y": "z", "z": "y"}[axis]
    o = props.cylinder(name, at(*centre), radius, thickness, mat, blender_axis, vertices)
    o.parent = parent
    return o


def paw(name, centre, scale, mat, parent, facing="z"):
    """The shelter's paw: a pad and four toes, flat, facing along the game's x or z."""
    x, y, z = centre
    toes = ((-0.28, 0.28), (-0.1, 0.42), (0.1, 0.42), (0.28, 0.28))
    pieces = [disc(name, centre, 0.22 * scale, 0.02, mat, parent, facing, 20)]
    for across, up in toes:
        spot = (x + across * scale, y + up * scale, z) if facing == "z" else \
            (x, y + up * scale, z + across * scale)
        pieces.append(disc(name, spot, 0.085 * scale, 0.02, mat, parent, facing, 12))
    return pieces


def finish(root, name, moving=()):
    """Joins every part of `root` but the named moving ones into one mesh, for few draw calls."""
    still = [o for o in root.children if o.name.split(".")[0] not in moving]
    props.join(still, name).parent = root
