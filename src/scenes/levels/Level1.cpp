// Level 1: the medical box the drone brings to the yard (the director's `MedicalBox` and its
// marker `PickMedicalBox`, shown as the task is accepted) and its place on the hospital's shelf.
// The box carries the kit's sample idol: put back on the shelf, it completes the level.
#include "flow/GameManager.h"
#include "interaction/DemoIdolScript.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;
}  // namespace

void BuildLevel1(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform* content = w.content;
  const Vector3 boxDrop = place::kDroneDrop;
  GameObject& marker = ShelterProps::Shape(
      content, "PickMedicalBox", boxDrop + Vector3(0.0f, 0.01f, 0.0f), Vector3(1.6f, 0.02f, 1.6f),
      glm::vec4(0.95f, 0.2f, 0.2f, 0.5f), Primitive::Cylinder);
  marker.SetActive(false);
  gm.PickMedicalBox = marker;
  auto& box = ShelterProps::Pickup(content, "MedicalBox", boxDrop + Vector3(0.0f, 0.25f, 0.0f),
                                   Vector3(0.6f, 0.4f, 0.5f), kKit, "Pick up the medical kit");
  auto& idol = box.gameObject().AddComponent<DemoIdolScript>();
  Bind(box.pickUpEvent, idol, &DemoIdolScript::idolPickupEvent);
  Bind(box.putBackEvent, idol, &DemoIdolScript::idolReturnEvent);
  box.putBackEventRepeat = eEventRepeatMode::ONCE;
  ShelterProps::ShowModel(box.gameObject(), "medical_box", boxDrop + Vector3(0.0f, 0.25f, 0.0f));
  box.gameObject().SetActive(false);
  gm.MedicalBox = box.gameObject();
  ShelterProps::PutBack(&w.hospital.shelf->transform(), "MedicalBoxPlace",
                        Vector3(-15.3f, kFloor + 1.05f, -20.3f), box.gameObject(),
                        "Put the medical kit on the shelf");
}

}  // namespace shelter
