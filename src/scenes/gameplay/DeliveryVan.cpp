#include "scenes/gameplay/DeliveryVan.h"

#include <initializer_list>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timeline/PlayableDirector.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/TutorialPathWays.h"
#include "flow/VanHighlight.h"
#include "flow/scenery/IgnoreTransportVanCollision.h"
#include "interaction/RovaSlidingDoor.h"
#include "scenes/SceneSounds.h"
#include "scenes/gameplay/ShownModel.h"
#include "scenes/gameplay/VanCat.h"
#include "scenes/gameplay/ZoneEvent.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;
using place::kVanHandOver;

constexpr glm::vec4 kVanPaint{0.95f, 0.85f, 0.30f, 1.0f};
constexpr glm::vec4 kVanTrim{0.80f, 0.70f, 0.20f, 1.0f};
constexpr glm::vec4 kCargoFloor{0.35f, 0.33f, 0.30f, 1.0f};

// The van in its own axes: origin on the ground at its middle, the cab ahead (+z), the cargo
// area behind it, open at the back behind the sliding door.
constexpr float kHalfWidth = 1.1f;
constexpr float kHeight = 2.5f;  // walk-in: room under the roof for the player's step up
constexpr float kRear = -2.8f;
constexpr float kCabBack = 1.0f;
constexpr float kFront = 2.8f;
// Where the cat goes down, over the hand-over point: two metres in from the door, with a small
// place and a short reach, so it is in reach only of a player who has opened the door and
// stepped in, never through the shut door nor through a side (the put-back look passes through
// solid things): 1.3 m from the eye at the nearest inside, 1.7 m from beside the van.
constexpr Vector3 kCargoSpot{0.0f, 0.0f, -0.85f};
constexpr Vector3 kCargoPlace{0.6f, 0.6f, 0.6f};
constexpr float kCargoReach = 1.55f;

// The van's drive, in the order it plays: in from the road backwards, the wait at the gate
// (paused until the door is shut with the animal aboard), the door sliding shut, a slow start
// and away.
struct Stop {
  double time;
  Vector3 at;
};
const Vector3 kParked(kVanHandOver.x, kFloor, kVanHandOver.z - kCargoSpot.z);
constexpr double kAtGate = 6.0;
constexpr double kDoorShut = 7.35;  // the door takes about 1.3 s to slide shut
constexpr double kAway = 14.0;
const Stop kDrive[] = {
    {0.0, kParked + Vector3(0.0f, 0.0f, 70.0f)},
    {5.0, kParked + Vector3(0.0f, 0.0f, 5.0f)},
    {kAtGate, kParked},
    {kDoorShut, kParked},
    {8.6, kParked + Vector3(0.0f, 0.0f, 0.5f)},
    {10.0, kParked + Vector3(0.0f, 0.0f, 9.0f)},
    {kAway, kParked + Vector3(0.0f, 0.0f, 70.0f)},
};

// `target` rides with the van, `offset` from its origin (the van never turns).
void Follow(Timeline& timeline, Transform& target, Vector3 offset) {
  TransformTrack& track = timeline.AddTransformTrack(target);
  for (const Stop& stop : kDrive) track.AddKey(stop.time, stop.at + offset, Vector3(0.0f));
  target.SetPosition(kDrive[0].at + offset);
}

// The body: the cab as the van's one solid box (the gate lets it through), the cargo area's
// sides and roof as thin walls, so the animal inside touches nothing. The van's model shows in
// their place (assets/models/van.glb, made to the same measures); the shapes stand in for it.
void BuildBody(GameObject& van, Vector3 at) {
  Transform& t = van.transform();
  std::vector<GameObject*> shapes;
  auto& cab = van.AddComponent<BoxCollider>();
  cab.size = Vector3(2.0f * kHalfWidth, kHeight, kFront - kCabBack);
  cab.center = Vector3(0.0f, kHeight / 2.0f, (kFront + kCabBack) / 2.0f);
  shapes.push_back(&ShelterProps::Shape(&t, "Cab", at + cab.center, cab.size, kVanPaint));
  shapes.push_back(&ShelterProps::Shape(&t, "Windscreen", at + Vector3(0.0f, 1.6f, kFront + 0.01f),
                                        Vector3(1.8f, 0.6f, 0.02f),
                                        glm::vec4(0.3f, 0.45f, 0.6f, 1.0f)));
  const float length = kCabBack - kRear;
  const float middle = (kCabBack + kRear) / 2.0f;
  for (float side : {-1.0f, 1.0f}) {
    shapes.push_back(
        &ShelterProps::Solid(&t, side < 0.0f ? "LeftSide" : "RightSide",
                             at + Vector3(side * (kHalfWidth - 0.05f), kHeight / 2.0f, middle),
                             Vector3(0.1f, kHeight, length), kVanPaint));
  }
  shapes.push_back(&ShelterProps::Solid(&t, "Roof", at + Vector3(0.0f, kHeight - 0.05f, middle),
                                        Vector3(2.0f * kHalfWidth, 0.1f, length), kVanPaint));
  shapes.push_back(&ShelterProps::Shape(&t, "CargoFloor", at + Vector3(0.0f, 0.01f, middle),
                                        Vector3(2.0f * kHalfWidth - 0.2f, 0.02f, length),
                                        kCargoFloor));
  ShownModel::Attach(t, at, 0.0f, "van", shapes);
}

// The sliding door at the back; it slides out past the right side.
RovaSlidingDoor& BuildDoor(GameObject& van, Vector3 at, VanHighlight& highlight) {
  const Vector3 size(2.0f * kHalfWidth - 0.2f, kHeight - 0.2f, 0.1f);
  GameObject& doorObject = ShelterProps::Solid(
      &van.transform(), "CargoDoor", at + Vector3(0.0f, kHeight / 2.0f - 0.05f, kRear - 0.05f),
      size, kVanTrim);
  // Its model rides on it as it slides.
  ShownModel::Attach(doorObject.transform(), doorObject.transform().position(), 0.0f, "van_door",
                     {&doorObject});
  auto& door = doorObject.AddComponent<RovaSlidingDoor>();
  door.doorAudio = doorObject.AddComponent<AudioSource>();
  door.openOffset = Vector3(2.0f * kHalfWidth, 0.0f, 0.0f);
  door.interactionDistance = 3.0f;
  door.vanHighlight = highlight;
  door.doorSound = SceneSounds::Clip(SoundGenerator::kDoor);
  // Where a player stands to use the door, and beside the van.
  ShelterProps::Marker(&van.transform(), "Rear", at + Vector3(0.0f, 0.0f, kRear - 1.1f));
  ShelterProps::Marker(&van.transform(), "LeftRear",
                       at + Vector3(-kHalfWidth - 1.0f, 0.0f, kRear - 1.1f));
  ShelterProps::Marker(&van.transform(), "LeftSide",
                       at + Vector3(-kHalfWidth - 1.0f, 0.0f, kCargoSpot.z));
  return door;
}

}  // namespace

void DeliveryVan::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  const Vector3 away = kDrive[0].at;
  GameObject& van = CreateGameObject("DeliveryVan");
  van.transform().SetPosition(away);
  BuildBody(van, away);
  w.outlines->DeliveryVan = ShelterProps::OutlineOf(van);
  auto& highlight = van.AddComponent<VanHighlight>();
  highlight.tutorialPathWays = *w.tutorial;
  auto& director = van.AddComponent<PlayableDirector>();
  highlight.playable = director;
  Timeline& timeline = director.timeline;
  Follow(timeline, van.transform(), Vector3(0.0f));
  timeline.AddMark(2.0, "ShowVanHighlight", highlight, &VanHighlight::ShowVanHighlight);
  timeline.AddMark(kAtGate, "PauseVanOnMainGate", highlight, &VanHighlight::PauseVanOnMainGate);
  // Once the door is shut the animals go to the hand-over point, inside the van, and the level
  // completes as the van pulls away.
  timeline.AddMark(kDoorShut, "Transform_Van_Postion", gm, &GameManager::Transform_Van_Postion);
  timeline.AddMark(kAway, "DisableVanObject", highlight, &VanHighlight::DisableVanObject);
  BuildDoor(van, away, highlight);

  // The cargo floor notices an animal put down on it: that is the animal collected. A carried
  // animal never comes this low.
  GameObject& sensor = CreateGameObject("CargoSensor", &van.transform());
  sensor.transform().SetPosition(away + kCargoSpot + Vector3(0.0f, 0.12f, 0.0f));
  auto& floor = sensor.AddComponent<BoxCollider>();
  floor.size = Vector3(1.6f, 0.24f, 1.4f);
  floor.isTrigger = true;
  auto& collected = sensor.AddComponent<ZoneEvent>();
  collected.triggerTag = VanCat::kCatTag;
  Bind(collected.onEnter, gm, &GameManager::PetIsCollected);

  GameObject& walls = CreateGameObject("VanPassage", &van.transform());
  auto& passage = walls.AddComponent<IgnoreTransportVanCollision>();
  passage.VanCollider = Ref<Collider>(*van.GetComponent<BoxCollider>());
  passage.WallCollider_0 = w.place.gateWalls[0];
  passage.WallCollider_1 = w.place.gateWalls[1];
  passage.WallCollider_2 = w.place.gateWalls[2];
  van.SetActive(false);
  gm.transportVehicleObject = van;

  // Each cat that leaves in the van goes down at her own place, kept in her level's root and
  // riding with the van, so only the level's own cat finds a place there.
  for (const Ref<GameObject>& cat : {gm.Level_6_Luna_Cat, gm.Level_10_Bella_Cat}) {
    auto& seat = ShelterProps::PutBack(cat->transform().parent(), "VanPlace", away + kCargoSpot,
                                       *cat, "Put the cat in the van");
    seat.interactionDistance = kCargoReach;
    Ref<BoxCollider>(seat.GetComponent<BoxCollider>())->size = kCargoPlace;
    Follow(timeline, seat.transform(), kCargoSpot);
  }
}

}  // namespace shelter
