// Level 4: the muddy dog's rescue and bath - the rescue spot by the road with its "Pick" zone,
// the muddy dog (the wash station's `PetDog`), the drop-off relay that shows `Level5FootSetp`,
// the trail from the drop-off to the tub, and the tub's place the dog goes down in. The wash
// station completes the level, five seconds after the second rinse.
#include "animals/AmbulanceHandler.h"
#include "animals/WashDogHandler.h"
#include "engine/anim/Animation.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/WashStation.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;

constexpr int kLevel = 4;
constexpr Vector3 kTub = WashStation::kTub;
// The dog waits on the verge east of the other rescues; the ambulance stops short of it.
constexpr Vector3 kRescueZone{24.0f, kFloor + 1.0f, 72.0f};
constexpr Vector3 kMuddyDogAt{28.0f, kFloor, 76.0f};
// The drop-off in the yard (the ambulance's "Drop" zone) and the way from it to the tub.
constexpr Vector3 kDropOff{-3.0f, kFloor + 1.0f, 4.0f};
constexpr Vector3 kBathDoorway{-12.0f, kFloor, -6.0f};

// `event` shows `object` when it fires.
void Shows(UiEvent<>& event, GameObject& object) {
  Ref<GameObject> target(object);
  event.AddListener([target] { target->SetActive(true); });
}

// The muddy dog by the road: carried, it rides back in the player's arms (the ambulance hides
// the player, and what they hold, while driving).
GameObject& BuildMuddyDog(SceneWiring& w) {
  Transform* level = w.levelRoots[kLevel];
  GameObject& spot = CreateGameObject("RescueSpot", level);
  ShelterProps::Zone(&spot.transform(), "PickZone", kRescueZone, Vector3(6.0f, 3.0f, 6.0f),
                     AmbulanceHandler::kPickTag.data());
  GameObject& dog = ShelterProps::Animal(level, "MuddyDog", "Dog", kMuddyDogAt, kMuddyDog, 200.0f);
  // Its own outline first, so the station lights this one and not the kit's look highlight.
  ShelterProps::OutlineOf(dog);
  ShelterProps::AnimalPickup(dog, "Pick up the muddy dog");
  dog.AddComponent<Animation>().AddClip("Simple Idle", 2.0, true);
  return dog;
}

// The drop-off shows the way to the bath: the trail from the yard, through the doorway, to the
// tub. Drying shows it again, by then as the way back out.
GameObject& BuildTrail(SceneWiring& w) {
  Transform* level = w.levelRoots[kLevel];
  GameObject& trail = CreateGameObject("Level5FootSetp", level);
  ShelterProps::Trail(&trail.transform(), "ToTheBath", Vector3(kDropOff.x, kFloor, kDropOff.z),
                      kBathDoorway, true);
  ShelterProps::Trail(&trail.transform(), "ToTheTub", kBathDoorway,
                      kTub + Vector3(1.8f, 0.0f, 0.0f), true);
  trail.SetActive(false);
  auto& relay = ShelterProps::Zone(level, "DropRelay", kDropOff, Vector3(6.0f, 3.0f, 6.0f))
                    .AddComponent<ZoneEvent>();
  relay.triggerTag = "Ambulance";
  Shows(relay.onEnter, trail);
  return trail;
}

}  // namespace

void BuildLevel4(SceneWiring& w) {
  WashDogHandler& wash = *w.wash.handler;
  GameObject& dog = BuildMuddyDog(w);
  wash.PetDog = dog;
  wash.Level5FootSetp = BuildTrail(w);

  // Into the tub: the dog stands still and the wash buttons come up.
  ShelterProps::PutBack(w.wash.root, "TubPlace", kTub + Vector3(0.0f, 0.3f, 0.0f), dog,
                        "Put the dog in the tub");
  auto& pickup = *dog.GetComponent<RovaInteractablePickupScript>();
  Shows(pickup.putBackEvent, *w.wash.buttons);
  // In the tub it stands still (the player's own dog, `PlayerDog`, is another one).
  Ref<Animation> clips(*dog.GetComponent<Animation>());
  pickup.putBackEvent.AddListener([clips] {
    if (clips) clips->Play("Simple Idle");
  });
}

}  // namespace shelter
