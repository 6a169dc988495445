// Level 2: the lost cat `Bello_Cat_2` by the road with its pick-up spot `PickRescuePoint3`, its
// place in the ambulance, the drop-off that moves it onto the exam table, the walk to the cat
// block where a cage place is offered, and the cage beds it goes down on, which complete the
// level through the cat's `AnimationState`.
// Design decision: every cat cage bed takes the cat and completes the level; the handler's offer
// lights one of them up. So a level whose three places were all handed out in earlier plays
// still finishes (nothing is lit then); the cost is that a player may put the cat in a cage that
// was not offered.
#include <string>

#include "animals/AmbulanceDrive.h"
#include "animals/AmbulanceHandler.h"
#include "animals/AnimalStatsHandler.h"
#include "animals/CatCageHandler.h"
#include "engine/physics/BoxCollider.h"
#include "flow/GameManager.h"
#include "interaction/AnimationState.h"
#include "scenes/gameplay/CageBlocks.h"
#include "scenes/gameplay/CatPutDownEvent.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr int kLevel = 2;

// Level 2's walk from the hospital's front door round its corner to the cat block, shown at
// the drop-off; its turn is a point scripts walk through.
GameObject& CatTrail(Transform& level) {
  GameObject& trail = CreateGameObject("CatTrail", &level);
  const Vector3 door(-5.0f, kFloor, -14.5f);
  const Vector3 turn(1.0f, kFloor, -14.5f);
  const Vector3 cats(10.0f, kFloor, -24.0f);
  ShelterProps::Trail(&trail.transform(), "ToYard", door, turn, true);
  ShelterProps::Trail(&trail.transform(), "ToCats", turn, cats, true);
  ShelterProps::Marker(&trail.transform(), "Turn", turn);
  trail.SetActive(false);
  return trail;
}
}  // namespace

void BuildLevel2(SceneWiring& w) {
  AmbulanceDrive& drive = *w.drive;
  GameManager& gm = *w.gm;
  Transform& level = *w.levelRoots[kLevel];

  // The lost cat waits by the road; its rescue spot is shown when the ambulance starts.
  GameObject& bello = ShelterProps::Animal(&level, "Bello_Cat_2", "Cat",
                                           Vector3(-14.0f, kFloor, 82.0f), kGreyCat, 90.0f);
  auto& pickup = ShelterProps::AnimalPickup(bello, "Pick up the lost cat");
  gm.Bello_Cat_2 = bello;
  // The director switches the body's box off when it moves the cat onto the exam table; the
  // grab shape is what the player's look still finds there.
  GameObject& grab = CreateGameObject("Grab", &bello.transform());
  grab.transform().localPosition = Vector3(0.0f);
  auto& grabBox = grab.AddComponent<BoxCollider>();
  grabBox.size = Vector3(0.3f, 0.4f, 0.6f);
  grabBox.center = Vector3(0.0f, 0.2f, 0.0f);
  auto& carried = bello.AddComponent<AnimationState>();
  carried.Dog = bello;

  GameObject& spot = CreateGameObject("PickRescuePoint3", &level);
  ShelterProps::Zone(&spot.transform(), "PickZone", Vector3(-10.0f, kFloor + 1.0f, 80.0f),
                     Vector3(6.0f, 3.0f, 6.0f), AmbulanceHandler::kPickTag.data());
  spot.SetActive(false);
  drive.PickRescuePoint3 = spot;

  // The cat rides on the stretcher over the dog's place. The look at one place meets only the
  // first put-back place on its way, so the stretcher's is a thin slab high enough that the
  // look down at the dog's place passes under it and the look at it passes over the dog's.
  Transform& ambulance = drive.gameObject().transform();
  auto& stretcher = ShelterProps::PutBack(&ambulance, "CatCargo",
                                          ambulance.position() + Vector3(0.0f, 0.9f, -2.0f), bello,
                                          "Put the cat in the ambulance");
  Ref<BoxCollider>(stretcher.GetComponent<BoxCollider>())->size = Vector3(0.8f, 0.2f, 0.8f);

  // The drop-off moves the cat onto the exam table and shows the way on to the cat block.
  auto& relay = ShelterProps::Zone(&level, "DropRelay", Vector3(-3.0f, kFloor + 1.0f, 4.0f),
                                   Vector3(6.0f, 3.0f, 6.0f))
                    .AddComponent<ZoneEvent>();
  relay.triggerTag = "Ambulance";
  Bind(relay.onEnter, gm, &GameManager::Transform_Location);
  const Ref<GameObject> trail(CatTrail(level));
  relay.onEnter.AddListener([trail] { trail->SetActive(true); });

  // Walking into the cat block asks its handler for a place.
  CatCageHandler& cats = *gm.catCageHandler;
  Bind(ShelterProps::Zone(&level, "CatBlockZone", Vector3(14.5f, kFloor + 1.0f, -24.0f),
                          Vector3(2.0f, 2.0f, 3.0f))
           .AddComponent<ZoneEvent>()
           .onEnter,
       cats, &CatCageHandler::EnableFreeDogPosition);

  // Each cage's bed takes the cat: the put-down completes the level and puts the lights out.
  const Ref<Transform> places[3] = {cats.CatCage_0, cats.CatCage_1, cats.CatCage_2};
  for (int i = 0; i < 3; ++i) {
    auto& bed = ShelterProps::PutBack(&level, "CatBed" + std::to_string(i), places[i]->position(),
                                      bello, "Put the cat in its cage");
    auto& putDown = bed.gameObject().AddComponent<CatPutDownEvent>();
    Bind(pickup.putBackEvent, putDown, &CatPutDownEvent::CatPutBack);
    Bind(putDown.onPutDown, carried, &AnimationState::Complete);
    Bind(putDown.onPutDown, cats, &CatCageHandler::DiableAllCatPositions);
    CageBlocks::BindMoveIn(putDown.onPutDown,
                           *places[i]->gameObject().GetComponent<AnimalStatsHandler>());
  }
}

}  // namespace shelter
