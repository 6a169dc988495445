# The render benchmark's scene: a 120 m ground plane, 556 boxes of random sizes and colours (the
# same generator and numbers as bench/peer/render.cpp), one directional light casting shadows,
# a camera 6 m above the ground looking along the field. After 60 warm-up frames it times 300
# frames and prints the mean frame time: "frame_ms <mean>". Argument after "--": "shadows" or
# "noshadows".
extends Spatial

const WARM_UP = 60
const FRAMES = 300
const BOXES = 556

var seed_value = 556
var frame = 0
var started = 0

# The benchmark's own generator (a 31-bit linear congruence), so both engines get the same boxes.
func next_unit():
	seed_value = (seed_value * 1103515245 + 12345) % 2147483648
	return float(seed_value) / 2147483648.0

func _ready():
	var shadows = true
	var args = Array(OS.get_cmdline_args())
	var at = args.find("--")
	if at >= 0 and args.size() > at + 1:
		shadows = args[at + 1] != "noshadows"
	OS.vsync_enabled = false

	var ground = MeshInstance.new()
	var plane = PlaneMesh.new()
	plane.size = Vector2(120, 120)
	ground.mesh = plane
	var ground_material = SpatialMaterial.new()
	ground_material.albedo_color = Color(0.55, 0.6, 0.45)
	ground.material_override = ground_material
	add_child(ground)

	var cube = CubeMesh.new()
	cube.size = Vector3(1, 1, 1)
	for i in range(BOXES):
		var size = Vector3(0.5 + 2.5 * next_unit(), 0.5 + 2.5 * next_unit(), 0.5 + 2.5 * next_unit())
		var x = -55.0 + 110.0 * next_unit()
		var z = -55.0 + 110.0 * next_unit()
		var colour = Color(next_unit(), next_unit(), next_unit())
		var box = MeshInstance.new()
		box.mesh = cube
		var material = SpatialMaterial.new()
		material.albedo_color = colour
		box.material_override = material
		box.transform = Transform(Basis().scaled(size), Vector3(x, size.y / 2.0, z))
		add_child(box)

	var sun = DirectionalLight.new()
	sun.shadow_enabled = shadows
	# The sun shines towards (-0.35, -0.8, 0.45), as in ours.
	var toward = Vector3(-0.35, -0.8, 0.45).normalized()
	sun.transform = Transform().looking_at(toward, Vector3(0, 1, 0))
	add_child(sun)

	var camera = Camera.new()
	camera.fov = 60
	camera.far = 500
	camera.transform = Transform(Basis(), Vector3(0, 6, -60)).looking_at(Vector3(0, 2, 0), Vector3(0, 1, 0))
	add_child(camera)
	camera.current = true

func _process(_delta):
	frame += 1
	if frame == WARM_UP:
		started = OS.get_ticks_usec()
	elif frame == WARM_UP + FRAMES:
		var mean_ms = (OS.get_ticks_usec() - started) / 1000.0 / FRAMES
		print("frame_ms %f" % mean_ms)
		get_tree().quit()
