# One animal: two needs that count down once a second, from its per-frame callback.
extends Node

var hunger = 100
var thirst = 100
var elapsed = 0.0

func _process(delta):
	elapsed += delta
	if elapsed >= 1.0:
		elapsed -= 1.0
		hunger = max(hunger - 1, 0)
		thirst = max(thirst - 1, 0)
