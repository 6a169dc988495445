#include "animals/AmbulanceDrive.h"

#include "animals/KitObjectNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "flow/ProgressKeys.h"

namespace shelter {

namespace {

constexpr int kFirstRescueLevel = 0;   // shows PickRescue
constexpr int kSecondRescueLevel = 2;  // shows PickRescuePoint3

CarController& CarOf(GameObject& ambulance) {
  Ref<CarController> car = ambulance.GetComponent<CarController>();
  return *car;
}

}  // namespace

void AmbulanceDrive::Awake() {
  PlayerCamera = GameObject::Find(KitObjectNames::kPlayer);
  RovaDefaultHUD = GameObject::Find(KitObjectNames::kHud);
  RovaSaveLoadManager = GameObject::Find(KitObjectNames::kSaveLoadManager);
  RovaInputManager = GameObject::Find(KitObjectNames::kInputManager);
}

void AmbulanceDrive::ActiveAmbulance() {
  CarOf(*Ambulance).SetEnabled(true);
  Ref<Rigidbody> body = Ambulance->GetComponent<Rigidbody>();
  body->isKinematic = false;
  AmbulanceCamera->SetActive(true);
  AmbulanceControl->SetActive(true);
  PlayerControl->SetActive(false);
  PlayerCamera->SetActive(false);
  RovaDefaultHUD->SetActive(false);
  RovaSaveLoadManager->SetActive(false);
  RovaInputManager->SetActive(false);
  ActivateObject();
}

void AmbulanceDrive::ActivateObject() {
  const int level = ProgressKeys::StoredLevel();
  if (level == kFirstRescueLevel) {
    PickRescue->SetActive(true);
  } else if (level == kSecondRescueLevel) {
    PickRescuePoint3->SetActive(true);
  }
}

void AmbulanceDrive::DeActiveAmbulance() {
  CarOf(*Ambulance).SetEnabled(false);
  AmbulanceCamera->SetActive(false);
  AmbulanceControl->SetActive(false);
  PlayerControl->SetActive(true);
  PlayerCamera->SetActive(true);
  if (StepOutPoint) {
    // Upright beside the door, whatever the ambulance's tilt on the road.
    Transform& player = PlayerCamera->transform();
    player.SetPosition(StepOutPoint->position());
    player.SetRotation(EulerToQuaternion(Vector3(0.0f, StepOutPoint->eulerAngles().y, 0.0f)));
  }
  RovaDefaultHUD->SetActive(true);
  // The kit's managers come back too, as when stepping out at a zone: with the input manager
  // hidden the player could not use anything again, not even the ambulance's door.
  RovaSaveLoadManager->SetActive(true);
  RovaInputManager->SetActive(true);
}

}  // namespace shelter
