// RovaLayers: the three named layers the kit's look-at rays tell apart - put-back places,
// pickups lying in the world, and objects in the hand or the inventory.
//
// Who calls it: RovaPutBackScript (its place layer), RovaInteractionManagerScript (moving
// objects between layers, the default ray masks), scene builders that set masks by name.
// Depends on: engine LayerMask.
// Never: renames a layer a scene already named: a layer name defined elsewhere is used where
// it is; only missing names are given the kit's default numbers.
// Design decision: layers are looked up (and defined if missing) on every call rather than
// cached, so a test's fresh set of layer names never meets a stale number; a lookup is a scan
// of 32 short strings.
#pragma once

namespace shelter {

class RovaLayers {
 public:
  static constexpr const char* kPutBackObjects = "RovaPutBackObjects";
  static constexpr const char* kPickupObjects = "RovaPickupObjects";
  static constexpr const char* kObjectExamination = "RovaObjectExamination";

  static int PutBackObjects();
  static int PickupObjects();
  static int ObjectExamination();

  // The default masks: everything but the hand, the places and "Ignore Raycast" for the
  // interaction ray; the places alone for the put-back ray.
  static int DefaultInteractionMask();
  static int DefaultPutbackMask();
};

}  // namespace shelter
