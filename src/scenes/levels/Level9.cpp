// Level 9: the new dog and the places it can go - the dog waiting by the dog block, the
// block's three put-down pads (each a put-back place made for the new dog, with its room's
// outline while offered) and the hall's spare bed. Picking the dog up asks the dog cage handler
// for a place; putting it down on a pad moves it into that cage place (NewAnimalAdded, the
// pet-in-cage screen the first time) and completes the level ten seconds later
// (AnimalStatsHandler.Complete).
//
// Who calls it: GameplayScene through its catalogue row, after CageBlocks (the handler, its
// places and pads).
// Depends on: SceneWiring, ShelterProps, CageBlocks (the spare bed is a cage place),
// DogShowEvent, ZoneEvent; animals (AnimalStatsHandler, DogCageHandler), flow (GameManager,
// TutorialPathWays).
// Never: decides which place is offered; the handler's hand-out rule does, from the stored keys.
// Design decision: the spare bed is shown with every offer and hidden again by any pad the
// handler shows, so it stays only when all three places were handed out in earlier plays; the
// level then still has a place for its dog. The cost is a fourth record, "DogCage_Spare".
#include "animals/AnimalStatsHandler.h"
#include "animals/DogCageHandler.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/TutorialPathWays.h"
#include "scenes/gameplay/CageBlocks.h"
#include "scenes/gameplay/DogShowEvent.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {

using place::kFloor;

constexpr int kLevelNewDog = 9;
constexpr const char* kDogTag = "Dog";  // what a pad lets in: the new dog, once put down

constexpr Vector3 kDogWaits{7.0f, kFloor, 2.0f};
constexpr Vector3 kSpareBed{17.0f, kFloor, -7.5f};
constexpr Vector3 kPadSize{0.9f, 0.6f, 0.9f};
constexpr glm::vec4 kCreamDog{0.95f, 0.91f, 0.82f, 1.0f};
constexpr glm::vec4 kPadColor{0.4f, 0.85f, 0.5f, 0.35f};

void ShowOn(UiEvent<>& event, GameObject& object, bool shown) {
  Ref<GameObject> ref(object);
  event.AddListener([ref, shown] { ref->SetActive(shown); });
}

void LightOn(UiEvent<>& event, const Ref<Outline>& outline, bool on) {
  event.AddListener([outline, on] { outline->SetEnabled(on); });
}

struct Pad {
  DogShowEvent* offered = nullptr;
  ZoneEvent* dogIn = nullptr;
};

// A put-down marker made a pad: a put-back place for `dog`, its trigger telling when a dog has
// been put down on it.
Pad MakePad(GameObject& marker, GameObject& dog) {
  const Vector3 at = marker.transform().position();
  auto& box = marker.AddComponent<BoxCollider>();
  box.size = kPadSize;
  box.isTrigger = true;
  ShelterProps::Shape(&marker.transform(), "Shape", at + Vector3(0.0f, 0.12f, 0.0f),
                      Vector3(0.8f, 0.02f, 0.8f), kPadColor);
  auto& place = marker.AddComponent<RovaPutBackScript>();
  place.myPickupObject = dog;
  place.interactionText = "Put the dog in its cage";
  Pad pad;
  pad.offered = &marker.AddComponent<DogShowEvent>();
  pad.dogIn = &marker.AddComponent<ZoneEvent>();
  pad.dogIn->triggerTag = kDogTag;
  return pad;
}

// A dog put down at a cage place moves in: its needs and panel, the pet-in-cage screen the first
// time, the level's end ten seconds on.
void BindMoveIn(UiEvent<>& dogIn, AnimalStatsHandler& stats, TutorialPathWays& tutorial) {
  CageBlocks::BindMoveIn(dogIn, stats);
  Bind(dogIn, tutorial, &TutorialPathWays::ShowPetInCageInfo);
  Bind(dogIn, stats, &AnimalStatsHandler::Complete);
}

}  // namespace

void BuildLevel9(SceneWiring& w) {
  GameManager& gm = *w.gm;
  DogCageHandler& handler = *gm.dogCageHandler;
  Transform& level = *w.levelRoots[kLevelNewDog];

  GameObject& dog = ShelterProps::Animal(&level, "NewDog", "Dog", kDogWaits, kCreamDog, -90.0f);
  dog.tag = kDogTag;
  auto& pickup = ShelterProps::AnimalPickup(dog, "Pick up the new dog");
  pickup.pickUpEventRepeat = eEventRepeatMode::ONCE;  // one dog, one place asked for

  // The hall's spare bed, for a block whose three places were all handed out before.
  AnimalStatsHandler& spare = CageBlocks::CagePlace(level, "DogCage_Spare", kSpareBed, "Dog");
  GameObject& spareMarker = ShelterProps::Marker(&level, "PutDogPos_Spare", kSpareBed);
  spareMarker.SetActive(false);
  const Pad sparePad = MakePad(spareMarker, dog);
  BindMoveIn(sparePad.dogIn->onEnter, spare, *w.tutorial);

  // Picking the dog up: the spare bed, then the handler's offer, whose pad sends the bed away.
  GameObject& trail = ShelterProps::Trail(&level, "ToDogCages", kDogWaits,
                                          w.place.dogEntrance->transform().position(), false);
  ShowOn(pickup.pickUpEvent, trail, true);
  ShowOn(pickup.pickUpEvent, spareMarker, true);
  Bind(pickup.pickUpEvent, handler, &DogCageHandler::EnableFreeDogPosition);

  const Ref<GameObject> markers[3] = {handler.PutDogPos_Cage0, handler.PutDogPos_Cage1,
                                      handler.PutDogPos_Cage2};
  const Ref<Transform> places[3] = {handler.DogCage_0, handler.DogCage_1, handler.DogCage_2};
  const Ref<Outline> rooms[3] = {w.outlines->C0_RoomA, w.outlines->C0_RoomB, w.outlines->C0_RoomC};
  for (int i = 0; i < 3; ++i) {
    const Pad pad = MakePad(*markers[i], dog);
    LightOn(pad.offered->onShown, rooms[i], true);
    ShowOn(pad.offered->onShown, spareMarker, false);
    UiEvent<>& dogIn = pad.dogIn->onEnter;
    LightOn(dogIn, rooms[i], false);
    BindMoveIn(dogIn, *places[i]->GetComponent<AnimalStatsHandler>(), *w.tutorial);
    if (i == 0) Bind(dogIn, gm, &GameManager::SetDogCage_0_Parent);
    Bind(dogIn, handler, &DogCageHandler::DiableAllDogPositions);
  }
}

}  // namespace shelter
