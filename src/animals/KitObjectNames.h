// KitObjectNames: the names the interaction kit gives the objects it creates at scene start,
// as the ambulance components look them up to switch the walking player on and off.
//
// Owns: four object names ("<template>(Clone)").
// Depends on: the kit's templates (RovaKitPrefabs) keeping their names.
// Never: finds anything itself; GameObject::Find does, and only among active objects.
// Design decision: looked up by name, not through RovaCore's fields, because the ambulance
// only needs whatever object bears the name when it is created; the cost is that a renamed
// kit template silently leaves the fields empty (every switch then stops with an error line).
#pragma once

namespace shelter {

struct KitObjectNames {
  static constexpr const char* kPlayer = "RovaPlayerController(Clone)";
  static constexpr const char* kHud = "RovaDefaultHUD(Clone)";
  static constexpr const char* kSaveLoadManager = "RovaSaveLoadManager(Clone)";
  static constexpr const char* kInputManager = "RovaInputManager(Clone)";
};

}  // namespace shelter
