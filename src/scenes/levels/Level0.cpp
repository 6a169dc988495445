// Level 0: the injured dog by the road (the director's `InjuredDog`, shown at start), its rescue
// spot (shown as the ambulance starts), its place in the ambulance, and the drop-off that moves
// it onto the exam table (the director's Transform_Location). The hospital's bandage station
// completes the level, and the first level's bandage also ends the tutorial.
#include "animals/AmbulanceDrive.h"
#include "animals/AmbulanceHandler.h"
#include "flow/GameManager.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr int kLevel = 0;
}  // namespace

void BuildLevel0(SceneWiring& w) {
  GameManager& gm = *w.gm;
  AmbulanceDrive& drive = *w.drive;
  GameObject& ambulance = drive.gameObject();

  GameObject& spot = CreateGameObject("PickRescue", w.levelRoots[kLevel]);
  ShelterProps::Zone(&spot.transform(), "PickZone", Vector3(10.0f, kFloor + 1.0f, 70.0f),
                     Vector3(6.0f, 3.0f, 6.0f), AmbulanceHandler::kPickTag.data());
  spot.SetActive(false);
  drive.PickRescue = spot;
  GameObject& dog = ShelterProps::Animal(w.content, "InjuredDog", "Dog",
                                         Vector3(15.0f, kFloor, 74.0f), kBrownDog, 180.0f);
  ShelterProps::AnimalPickup(dog, "Pick up the injured dog");
  dog.SetActive(false);
  gm.InjuredDog = dog;
  ShelterProps::PutBack(&ambulance.transform(), "Cargo",
                        ambulance.transform().position() + Vector3(0.0f, -0.4f, -1.6f), dog,
                        "Put the dog in the ambulance");
  // The drop-off moves the rescued dog to the exam table (level 2's is its own).
  auto& relay = ShelterProps::Zone(w.levelRoots[kLevel], "DropRelay",
                                   Vector3(-3.0f, kFloor + 1.0f, 4.0f), Vector3(6.0f, 3.0f, 6.0f))
                    .AddComponent<ZoneEvent>();
  relay.triggerTag = "Ambulance";
  Bind(relay.onEnter, gm, &GameManager::Transform_Location);
}

}  // namespace shelter
