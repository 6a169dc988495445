// Level 5: a medical kit waits at the gate; put on the hospital's shelf, it completes the level
// through the Complete component (its panel two seconds later; time runs on).
#include "flow/Complete.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr int kLevel = 5;
}  // namespace

void BuildLevel5(SceneWiring& w) {
  Transform* root = w.levelRoots[kLevel];
  auto& kit = ShelterProps::Pickup(root, "MedicalKit", Vector3(0.0f, kFloor + 0.2f, 27.0f),
                                   Vector3(0.6f, 0.4f, 0.5f), kKit, "Pick up the medical kit");
  kit.putBackEventRepeat = eEventRepeatMode::ONCE;
  ShelterProps::ShowModel(kit.gameObject(), "medical_box", kit.transform().position());
  Bind(kit.putBackEvent, *w.complete, &Complete::CompleteLevel);
  ShelterProps::PutBack(root, "MedicalKitPlace", Vector3(-15.3f, kFloor + 1.05f, -21.7f),
                        kit.gameObject(), "Put the medical kit on the shelf");
}

}  // namespace shelter
