// Level 8: its content under `Levels/Level8` - the rescue spot by the road with its
// "Pick" zone, the injured dog waiting there, the exam table place the dog is carried onto, a
// second bandage roll in the hospital's cabinet and the bandage station marked `level9`.
//
// Who calls it: GameplayScene through its catalogue row, after the hospital (whose bandage
// spot the roll fits).
// Depends on: SceneWiring, ShelterProps; animals (bandage), interaction (AnimationState).
// Never: decides when the level is complete; the bandage station does, two seconds after the
// bandage goes on.
// Design decision: the dog rides back in the player's arms (the ambulance seats the player with
// what they hold) and is put down on the exam table by a put-back place, as the drop-off's move
// onto the table belongs to levels 0 and 2. The roll is a copy of the hospital's `Vaccine`
// ("Vaccine(8)"), so the hospital's one bandage spot takes it; it shows only once the dog is on
// the table, so the level cannot be finished without the dog. The cost: the dog's carried pose
// is AnimationState's, not the kit's settling hook, which would put it down on the floor.
#include "animals/AmbulanceHandler.h"
#include "animals/bandage.h"
#include "interaction/AnimationState.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;

constexpr int kLevel = 8;
using place::kDropPoint;
using place::kFloor;

// The dog lies on the table's south half: the bandage spot holds the north half, and a player
// reaching the dog from the cabinet's side never aims through the spot's pad.
constexpr Vector3 kOnTheTable = kDropPoint + Vector3(0.0f, 0.0f, -0.5f);

// An event that shows `object` (a Ref, so a destroyed object is skipped, never a crash).
void ShowsOn(UiEvent<>& event, GameObject& object) {
  Ref<GameObject> shown(object);
  event.AddListener([shown] {
    if (shown) shown->SetActive(true);
  });
}
}  // namespace

void BuildLevel8(SceneWiring& w) {
  const Hospital& hospital = w.hospital;
  Transform* root = w.levelRoots[kLevel];

  // The rescue spot by the road, east of the gate; the root shows it with the level, and paw
  // prints lead from the gate to it and from the drop-off to the hospital.
  const Vector3 pick(24.0f, kFloor, 72.0f);
  GameObject& spot = CreateGameObject("RescueSpot", root);
  ShelterProps::Zone(&spot.transform(), "PickZone", pick + Vector3(0.0f, 1.0f, 0.0f),
                     Vector3(6.0f, 3.0f, 6.0f), AmbulanceHandler::kPickTag.data());
  ShelterProps::Trail(root, "TrailToRescue", Vector3(0.0f, kFloor, 34.0f), pick, true);
  ShelterProps::Trail(root, "TrailToHospital", Vector3(-3.0f, kFloor, 1.0f),
                      Vector3(-5.0f, kFloor, -16.0f), true);

  // The injured dog: a red graze on its flank, carried with the carrying pose.
  GameObject& dog = ShelterProps::Animal(root, "Level_8_Max_Dog", "Dog",
                                         Vector3(28.0f, kFloor, 76.0f), kBrownDog, 200.0f);
  ShelterProps::Shape(&dog.transform(), "Wound", Vector3(28.0f, kFloor + 0.45f, 76.0f),
                      Vector3(0.47f, 0.12f, 0.2f), kRed);
  auto& pickup = dog.AddComponent<RovaInteractablePickupScript>();
  pickup.interactionText = "Pick up the injured dog";
  auto& pose = dog.AddComponent<AnimationState>();
  pose.Dog = dog;
  Bind(pickup.pickUpEvent, pose, &AnimationState::PickUp);
  Bind(pickup.putBackEvent, pose, &AnimationState::PutBack);
  ShelterProps::PutBack(root, "ExamTablePlace", kOnTheTable, dog, "Lay the dog on the table");

  // The bandage station of this level leaves no bandage showing (level9).
  GameObject& station = CreateGameObject("BandageStation", root);
  auto& care = station.AddComponent<bandage>();
  care.level9 = true;
  GameObject& band =
      ShelterProps::Shape(&station.transform(), "Bandage", kOnTheTable + Vector3(0.0f, 0.45f, 0.0f),
                          Vector3(0.5f, 0.12f, 0.5f), kWhite, Primitive::Cylinder);
  ShelterProps::ShowModel(band, "bandage_wrap", kOnTheTable + Vector3(0.0f, 0.45f, 0.0f));
  band.SetActive(false);
  care.Bandage_obj = band;

  // The roll waits in the cabinet until the dog is on the table; the hospital's spot takes it.
  auto& roll = ShelterProps::Pickup(root, "Vaccine(8)", hospital.rollPosition,
                                    Vector3(0.3f, 0.3f, 0.3f), kWhite, "Pick up the bandage");
  ShelterProps::ShowModel(roll.gameObject(), "bandage_roll", hospital.rollPosition);
  roll.gameObject().SetActive(false);
  roll.putBackEventRepeat = eEventRepeatMode::ONCE;
  Bind(roll.putBackEvent, care, &bandage::Bandage);
  ShowsOn(pickup.putBackEvent, roll.gameObject());
}

}  // namespace shelter
