/*
 * Sets up one cat's departure under the root picked by `level`. The cat is made first, because the
 * put-back script in the basket is tied to that very object. The rescue spot and basket hang on
 * the same root, and the cat is returned so the caller can wire her up.
 */
#include "scenes/gameplay/VanCat.h"

#include "animals/AmbulanceHandler.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr glm::vec4 kSpotRed{0.95f, 0.2f, 0.2f, 0.5f};

}  // namespace

GameObject& VanCat::Build(SceneWiring& w, int level, const Leaver& leaver) {
  Transform* root = w.levelRoots[level];
  GameObject& cat =
      ShelterProps::Animal(root, leaver.name, "Cat", leaver.waits, leaver.colour, 180.0f);
  cat.tag = kCatTag;
  ShelterProps::AnimalPickup(cat, leaver.hint);

  GameObject& spot = CreateGameObject("RescueSpot", root);
  // Centred 0.03 up and 0.02 thick, the disc spans 0.02 to 0.04 above the zone point, clear of the
  // ground's plane.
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
  return cat;
}

}  // namespace shelter
