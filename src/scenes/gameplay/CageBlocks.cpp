#include "scenes/gameplay/CageBlocks.h"

#include <string>
#include <tuple>

#include "animals/AnimalStatsHandler.h"
#include "animals/DogCageHandler.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/TutorialPathWays.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/AnimalLooks.h"
#include "scenes/gameplay/CageResident.h"
#include "scenes/gameplay/ZoneEvent.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;
constexpr float kHall = 18.5f;   // the block's hall runs along the rooms' open sides
constexpr float kFront = 20.0f;  // where the rooms open onto it
}  // namespace

AnimalStatsHandler& CageBlocks::CagePlace(Transform& block, const std::string& name, Vector3 at,
                                          const std::string& model) {
  GameObject& place = ShelterProps::Marker(&block, name, at, -90.0f);
  auto& stats = place.AddComponent<AnimalStatsHandler>();
  stats.Good_r = 0.30f, stats.Good_g = 0.80f, stats.Good_b = 0.35f, stats.Good_a = 1.0f;
  stats.Medium_r = 0.95f, stats.Medium_g = 0.75f, stats.Medium_b = 0.20f, stats.Medium_a = 1.0f;
  stats.Bad_r = 0.90f, stats.Bad_g = 0.20f, stats.Bad_b = 0.20f, stats.Bad_a = 1.0f;
  stats.hungerReduceBy = 5;
  stats.thirstReduceBy = 5;
  stats.moodReduceBy = 2;
  stats.cleanReduceBy = 2;
  stats.healthReduceBy = 1;
  stats.RestPosition = ShelterProps::Marker(&place.transform(), "Rest", at, -90.0f).transform();
  stats.FoodPosition =
      ShelterProps::Marker(&place.transform(), "FoodBowl", at + Vector3(-2.5f, 0.0f, -1.5f), -90.0f)
          .transform();
  stats.WaterPosition =
      ShelterProps::Marker(&place.transform(), "WaterBowl", at + Vector3(-2.5f, 0.0f, 1.5f), -90.0f)
          .transform();
  // The bed and the two bowls, modelled; their blocks stand in where no model is drawn.
  const bool cat = model == "Cat";
  ShelterProps::ShowModel(
      ShelterProps::Shape(&place.transform(), "Bed", at + Vector3(0.0f, 0.05f, 0.0f),
                          Vector3(1.4f, 0.1f, 1.0f), glm::vec4(0.35f, 0.45f, 0.75f, 1.0f)),
      cat ? "bed_round" : "bed_oval", at);
  for (const auto& [name, dz, color, bowl] : {std::tuple{"Food", -1.5f, kFood, "bowl_food"},
                                              std::tuple{"Water", 1.5f, kWater, "bowl_water"}}) {
    const Vector3 floor = at + Vector3(-2.9f, 0.0f, dz);
    ShelterProps::ShowModel(
        ShelterProps::Shape(&place.transform(), name, floor + Vector3(0.0f, 0.08f, 0.0f),
                            Vector3(0.4f, 0.15f, 0.4f), color, Primitive::Cylinder),
        bowl, floor);
  }

  // Whoever lived here before this play sits on the bed: looks only, no collider.
  GameObject& resident = CreateGameObject("Resident", &place.transform());
  resident.transform().SetPosition(at);
  resident.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, -90.0f, 0.0f)));
  resident.AddComponent<SkinnedMeshRenderer>(AnimalLooks::ModelFor("Resident", model))
      .material()
      .color = cat ? kGingerCat : kBrownDog;
  // Sitting is a pose parameter, not a clip: a clip would tick every frame for a still animal.
  resident.AddComponent<Animator>().DeclareBool("CanSit", true);
  resident.SetActive(false);
  auto& lives = place.AddComponent<CageResident>();
  lives.place = stats;
  lives.model = resident;

  // The stats panel floats over the place.
  GameObject& canvas =
      World::current().CreateGameObjectWith<RectTransform>("StatsCanvas", &place.transform());
  auto& c = canvas.AddComponent<Canvas>();
  c.renderMode = RenderMode::WorldSpace;
  c.followTarget = place.transform();
  c.followOffset = Vector3(0.0f, 2.4f, 0.0f);
  c.worldUnitSize = 0.004f;
  UiPlace::Centre({0.0f, 0.0f}, {420.0f, 330.0f})
      .ApplyTo(static_cast<RectTransform&>(canvas.transform()));
  Transform& t = canvas.transform();
  UiBuilder::Picture(t, "Back", UiPlace::Fill(), UiStyle::kBox, "", false);
  stats.nameText =
      UiBuilder::Label(t, "Name", "", UiPlace::At({0.0f, 1.0f}, {20.0f, -10.0f}, {260.0f, 50.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleLeft);
  stats.adobptabilityRatioText = UiBuilder::Label(
      t, "Adoptability", "", UiPlace::At({1.0f, 1.0f}, {-20.0f, -10.0f}, {120.0f, 50.0f}),
      UiStyle::kSmallFont, TextAnchor::MiddleRight);
  stats.moodIcon =
      UiBuilder::Picture(t, "Mood", UiPlace::At({1.0f, 1.0f}, {-150.0f, -10.0f}, {50.0f, 50.0f}),
                         UiStyle::kTextLight, "MoodHappy", false);
  const char* bars[] = {"MoodBar", "HungerBar", "ThirstBar", "CleanBar", "HealthBar"};
  Ref<Image>* fills[] = {&stats.moodFill, &stats.hungerFill, &stats.thirstFill, &stats.cleanFill,
                         &stats.healthFill};
  for (int i = 0; i < 5; ++i) {
    const float y = -80.0f - static_cast<float>(i) * 48.0f;
    Image& back =
        UiBuilder::Picture(t, bars[i], UiPlace::At({0.5f, 1.0f}, {0.0f, y}, {380.0f, 34.0f}),
                           UiStyle::kTrack, "", false);
    Image& fill =
        UiBuilder::Picture(back.transform(), "Fill", UiPlace::Fill(), UiStyle::kPrimary, "", false);
    fill.filled = true;
    *fills[i] = fill;
  }
  stats.statsCanvas = canvas;
  canvas.SetActive(false);
  return stats;
}

void CageBlocks::BindMoveIn(UiEvent<>& event, AnimalStatsHandler& place) {
  Bind(event, place, &AnimalStatsHandler::NewAnimalAdded);
  // The resident component is fetched and dereferenced now, at wiring time, so a place not made by
  // CagePlace fails here and not when the event fires.
  Bind(event, *place.gameObject().GetComponent<CageResident>(), &CageResident::Arrived);
}

CageBlocks::CageRow CageBlocks::BuildCageRow(Transform& block, const std::string& placeName,
                                             const std::string& putDownName, float firstZ,
                                             const std::string& model) {
  CageRow row;
  for (int i = 0; i < 3; ++i) {
    // The x is the same for any block; only firstZ moves a row. With firstZ -7 the places stand at
    // z -7, -1 and 5.
    const Vector3 at(26.0f, kFloor, firstZ + static_cast<float>(i) * 6.0f);
    row.places[i] = CagePlace(block, placeName + std::to_string(i), at, model).transform();
    // The marker hangs on the block, not on the place, so switching it on or off leaves the place
    // alone. It shares the place's index and spot.
    GameObject& putDown = ShelterProps::Marker(&block, putDownName + std::to_string(i), at);
    putDown.SetActive(false);
    row.putDowns[i] = putDown;
  }
  return row;
}

void CageBlocks::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& dogs = w.place.dogBlock->transform();
  auto& dogHandler = w.place.dogBlock->AddComponent<DogCageHandler>();
  gm.dogCageHandler = dogHandler;
  const CageRow dogRow = BuildCageRow(dogs, "DogCage_", "PutDogPos_Cage", -7.0f, "Dog");
  dogHandler.DogCage_0 = dogRow.places[0];
  dogHandler.DogCage_1 = dogRow.places[1];
  dogHandler.DogCage_2 = dogRow.places[2];
  dogHandler.PutDogPos_Cage0 = dogRow.putDowns[0];
  dogHandler.PutDogPos_Cage1 = dogRow.putDowns[1];
  dogHandler.PutDogPos_Cage2 = dogRow.putDowns[2];
  // The bowls' triggers of the shelter's two resident dogs: Luna's, at the first place's bowls,
  // are where her food and water go down (DogFeeding); Bella's wait at the second place's.
  const auto trigger = [&](const char* name, Vector3 at) -> Ref<GameObject> {
    return ShelterProps::Zone(&dogs, name, at, Vector3(1.0f, 0.6f, 1.0f));
  };
  dogHandler.Food_Luna_Trigger = trigger("Food_Luna_Trigger", Vector3(23.1f, kFloor + 0.3f, -8.5f));
  dogHandler.Water_Luna_Trigger =
      trigger("Water_Luna_Trigger", Vector3(23.1f, kFloor + 0.3f, -5.5f));
  dogHandler.Food_Bella_Trigger =
      trigger("Food_Bella_Trigger", Vector3(23.1f, kFloor + 0.3f, -2.5f));
  dogHandler.Water_BELLA_Trigger =
      trigger("Water_BELLA_Trigger", Vector3(23.1f, kFloor + 0.3f, 0.5f));
  // Walking into the block's hall shows the first room's door.
  Bind(ShelterProps::Zone(&dogs, "RoomAZone", Vector3(15.5f, kFloor + 1.0f, -1.0f),
                          Vector3(3.0f, 2.0f, 5.0f))
           .AddComponent<ZoneEvent>()
           .onEnter,
       *w.tutorial, &TutorialPathWays::ShowDogCageDoor);
  // A point in the hall in front of each room, for walking in before turning to what is inside.
  for (const Ref<GameObject>& room : w.place.dogRooms) {
    const Vector3 at = room->transform().position();
    ShelterProps::Marker(&room->transform(), "Approach", Vector3(kHall, kFloor, at.z));
  }
  BarredFronts(w.place.dogRooms, "cage_front_blue");
}

void CageBlocks::BarredFronts(const Ref<GameObject> (&rooms)[3], const std::string& model) {
  // Each room opens onto its block's hall at x = 20; the front is the room's, so it lights up
  // with the room's outline when the game shows the way in.
  for (const Ref<GameObject>& room : rooms) {
    const Vector3 at = room->transform().position();
    ShelterProps::ShowModel(*room, model, Vector3(kFront, kFloor, at.z));
  }
}

}  // namespace shelter
