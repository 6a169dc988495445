#include "scenes/gameplay/CatBlock.h"

#include <string>

#include "animals/CatCageHandler.h"
#include "flow/GameManager.h"
#include "scenes/gameplay/CageBlocks.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;
constexpr glm::vec4 kOfferedPad{0.98f, 0.80f, 0.25f, 0.6f};
// The cat block's hall runs along its west side; each room opens onto it at x = 20.
constexpr float kHallX = 17.5f;
const char* const kRooms[3] = {"RoomA", "RoomB", "RoomC"};

}  // namespace

void CatBlock::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& cats = w.place.catBlock->transform();
  auto& catHandler = w.place.catBlock->AddComponent<CatCageHandler>();
  gm.catCageHandler = catHandler;
  const CageBlocks::CageRow catRow =
      CageBlocks::BuildCageRow(cats, "CatCage_", "PutCatPos_Cage", -30.0f, "Cat");
  catHandler.CatCage_0 = catRow.places[0];
  catHandler.CatCage_1 = catRow.places[1];
  catHandler.CatCage_2 = catRow.places[2];
  catHandler.PutCatPos_Cage0 = catRow.putDowns[0];
  catHandler.PutCatPos_Cage1 = catRow.putDowns[1];
  catHandler.PutCatPos_Cage2 = catRow.putDowns[2];
  for (int i = 0; i < 3; ++i) {
    // An offered place lights up: a pad round the bed, outlined.
    Transform& offer = catRow.putDowns[i]->transform();
    GameObject& pad =
        ShelterProps::Shape(&offer, "Pad", offer.position() + Vector3(0.0f, 0.02f, 0.0f),
                            Vector3(1.8f, 0.02f, 1.4f), kOfferedPad);
    ShelterProps::OutlineOf(pad, true);
    // Where a room opens onto the hall: the way in, walking in straight lines.
    ShelterProps::Marker(&cats, std::string(kRooms[i]) + "Door",
                         Vector3(kHallX, kFloor, catRow.places[i]->position().z));
  }
  CageBlocks::BarredFronts(w.place.catRooms, "cage_front_plum");
}

}  // namespace shelter
