#include "scenes/gameplay/VanRescue.h"

#include "animals/AmbulanceHandler.h"
#include "flow/GameManager.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr glm::vec4 kSpotRed{0.95f, 0.2f, 0.2f, 0.5f};

struct Leaver {
  int level;
  const char* name;
  glm::vec4 colour;
  const char* hint;
  Vector3 zone;    // where the ambulance stops, on the verge across the road
  Vector3 waits;   // where the cat sits, a few steps from it
  Vector3 basket;  // in the office, by the desk
};

const Leaver kLeavers[] = {
    {6,
     "Level_6_Luna_Cat",
     kGreyCat,
     "Pick up Luna",
     {16.0f, kFloor, 70.0f},
     {19.0f, kFloor, 74.0f},
     {-17.0f, kFloor, 7.0f}},
    {10,
     "Level_10_Bella_Cat",
     kGingerCat,
     "Pick up Bella",
     {-14.0f, kFloor, 70.0f},
     {-17.0f, kFloor, 74.0f},
     {-17.0f, kFloor, 7.0f}},
};

}  // namespace

void VanRescue::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  for (const Leaver& leaver : kLeavers) {
    Transform* root = w.levelRoots[leaver.level];
    GameObject& cat =
        ShelterProps::Animal(root, leaver.name, "Cat", leaver.waits, leaver.colour, 180.0f);
    cat.tag = kCatTag;
    ShelterProps::AnimalPickup(cat, leaver.hint);
    (leaver.level == 6 ? gm.Level_6_Luna_Cat : gm.Level_10_Bella_Cat) = cat;

    GameObject& spot = CreateGameObject("RescueSpot", root);
    ShelterProps::Shape(&spot.transform(), "Disc", leaver.zone + Vector3(0.0f, 0.03f, 0.0f),
                        Vector3(3.0f, 0.02f, 3.0f), kSpotRed, Primitive::Cylinder);
    ShelterProps::Zone(&spot.transform(), "PickZone", leaver.zone + Vector3(0.0f, 1.0f, 0.0f),
                       Vector3(6.0f, 3.0f, 6.0f), AmbulanceHandler::kPickTag.data());

    // A drawn rim only: a solid one would push the cat put down in it away.
    GameObject& basket =
        ShelterProps::Shape(root, "Basket", leaver.basket + Vector3(0.0f, 0.05f, 0.0f),
                            Vector3(0.9f, 0.1f, 0.9f), kWood, Primitive::Cylinder);
    ShelterProps::PutBack(&basket.transform(), "CatBasket", leaver.basket, cat,
                          "Let the cat wait in the basket");
  }
}

}  // namespace shelter
