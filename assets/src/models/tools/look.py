# Renders an exported rigid model from the front three-quarters, for a look while authoring
# (not part of make assets): blender -b --factory-startup --python look.py -- model.glb out.png D
import sys

import bpy
import numpy
from mathutils import Vector

if not hasattr(numpy, "bool"):  # the importer of this Blender still uses the old alias
    numpy.bool = bool
args = sys.argv[sys.argv.index("--") + 1:]
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=args[0])
scene = bpy.context.scene
d = float(args[2]) if len(args) > 2 else 8.0
cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
scene.collection.objects.link(cam)
scene.camera = cam
cam.location = Vector((0.6 * d, -0.8 * d, 0.45 * d))
cam.rotation_euler = (Vector((0, 0, 0.3)) - cam.location).to_track_quat("-Z", "Y").to_euler()
scene.render.engine = "BLENDER_WORKBENCH"
scene.display.shading.color_type = "MATERIAL"
scene.render.resolution_x = 480
scene.render.resolution_y = 360
scene.render.filepath = args[1]
bpy.ops.render.render(write_still=True)
