/*
 * Wires the cat block's handler to its three cage places and sets up level 2's rescue by the road.
 * The first step fills the handler's places and put-down markers and registers it with the game
 * manager. The rescue step uses none of that: it needs the game manager, level 2's root and the
 * ambulance's drive, which receives the pick-up spot.
 */
#include "scenes/gameplay/CatCageLevel.h"

#include "animals/AmbulanceDrive.h"
#include "animals/AmbulanceHandler.h"
#include "animals/CatCageHandler.h"
#include "flow/GameManager.h"
#include "scenes/gameplay/CageBlocks.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;
}  // namespace

void CatCageLevel::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& cats = w.place.catBlock->transform();
  auto& catHandler = w.place.catBlock->AddComponent<CatCageHandler>();
  gm.catCageHandler = catHandler;
  const CageBlocks::CageRow catRow =
      CageBlocks::BuildCageRow(cats, "CatCage_", "PutCatPos_Cage", -30.0f);
  catHandler.CatCage_0 = catRow.places[0];
  catHandler.CatCage_1 = catRow.places[1];
  catHandler.CatCage_2 = catRow.places[2];
  catHandler.PutCatPos_Cage0 = catRow.putDowns[0];
  catHandler.PutCatPos_Cage1 = catRow.putDowns[1];
  catHandler.PutCatPos_Cage2 = catRow.putDowns[2];
}

void CatCageLevel::BuildRescue(SceneWiring& w, AmbulanceDrive& drive) {
  GameManager& gm = *w.gm;
  // Level 2's lost cat waits by the road; its rescue spot is shown when the ambulance starts.
  GameObject& bello = ShelterProps::Animal(w.content, "Bello_Cat_2", "Cat",
                                           Vector3(-14.0f, kFloor, 82.0f), kGreyCat, 90.0f);
  ShelterProps::AnimalPickup(bello, "Pick up the lost cat");
  gm.Bello_Cat_2 = bello;
  // Under level 2's root the cat is active only while that root is.
  bello.transform().SetParent(w.levelRoots[2], true);
  GameObject& spot2 = CreateGameObject("PickRescuePoint3", w.levelRoots[2]);
  // Centred on x -10 and 6 wide, the zone ends at x -13, a metre short of the cat.
  ShelterProps::Zone(&spot2.transform(), "PickZone", Vector3(-10.0f, kFloor + 1.0f, 80.0f),
                     Vector3(6.0f, 3.0f, 6.0f), AmbulanceHandler::kPickTag.data());
  spot2.SetActive(false);
  drive.PickRescuePoint3 = spot2;
}

}  // namespace shelter
