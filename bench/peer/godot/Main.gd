# Adds N animals, lets the loop settle, then times M frames on its own clock and prints the
# mean frame time: "frame_ns <mean>". Arguments after "--": N M.
extends Node

const Animal = preload("res://Animal.gd")
const WARM_UP = 60

var animals = 1
var frames = 1000
var frame = 0
var started = 0

func _ready():
	var args = Array(OS.get_cmdline_args())
	var at = args.find("--")
	if at >= 0 and args.size() > at + 2:
		animals = int(args[at + 1])
		frames = int(args[at + 2])
	for i in range(animals):
		var animal = Animal.new()
		animal.name = "Animal%d" % i
		add_child(animal)

func _process(_delta):
	frame += 1
	if frame == WARM_UP:
		started = OS.get_ticks_usec()
	elif frame == WARM_UP + frames:
		var mean_ns = (OS.get_ticks_usec() - started) * 1000.0 / frames
		print("frame_ns %f" % mean_ns)
		get_tree().quit()
