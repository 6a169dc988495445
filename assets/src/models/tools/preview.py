# Renders a exported model's clips side by side for a look at them (not part of make assets):
#   blender -b --factory-startup --python preview.py -- model.glb out_dir [frame_fraction]
import math
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):  # the importer of this Blender still uses the old alias
    numpy.bool = bool
from mathutils import Vector

args = sys.argv[sys.argv.index("--") + 1:]
path, out = args[0], args[1]
frac = float(args[2]) if len(args) > 2 else 0.3
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=path)
scene = bpy.context.scene
arm = next(o for o in scene.objects if o.type == "ARMATURE")
cam_data = bpy.data.cameras.new("cam")
cam = bpy.data.objects.new("cam", cam_data)
scene.collection.objects.link(cam)
scene.camera = cam
sun = bpy.data.objects.new("sun", bpy.data.lights.new("sun", "SUN"))
sun.rotation_euler = (0.7, 0.2, 0.5)
scene.collection.objects.link(sun)
scene.render.engine = "BLENDER_WORKBENCH"
scene.display.shading.color_type = "VERTEX"
scene.render.resolution_x = 360
scene.render.resolution_y = 300
scene.world = bpy.data.worlds.new("w")
view = args[3] if len(args) > 3 else "side"
if view == "side":
    cam.location = Vector((1.6, -0.9, 0.6))
else:
    cam.location = Vector((0.6, -1.6, 0.9))
d = Vector((0, 0, 0.3)) - cam.location
cam.rotation_euler = d.to_track_quat("-Z", "Y").to_euler()
cam_data.lens = 40
arm.animation_data_create()
for act in bpy.data.actions:
    arm.animation_data.action = act
    a, b = act.frame_range
    f = a + (b - a) * frac
    scene.frame_set(int(f))
    scene.render.filepath = "%s/%s.png" % (out, act.name)
    bpy.ops.render.render(write_still=True)
