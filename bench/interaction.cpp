// The interaction kit's cost per frame in a furnished room: 200 pickups, 40 put-back places and
// 300 static boxes, the player holding a box and turning slowly so both look-at rays, the HUD
// and the handlers run every frame (target: the interaction manager and the HUD together at
// most 20 us a frame). Whole frames are not measured here: their cost is the physics step's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/RovaDefaultHUD.h"
#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaKitPrefabs.h"
#include "interaction/RovaPlayerController.h"
#include "interaction/RovaPutBackScript.h"

namespace {

using namespace shelter;  // NOLINT(google-build-using-namespace): bench-local

struct Room {
  explicit Room(bool withKit) : world(std::make_unique<World>()) {
    platform::Log::SetConsole(false);
    GameObject& floor = CreateGameObject("Floor");
    floor.transform().localPosition = {0.0f, -0.5f, 0.0f};
    floor.AddComponent<BoxCollider>().size = {80.0f, 1.0f, 80.0f};
    for (int i = 0; i < 300; ++i) {
      GameObject& box = CreateGameObject("Shelf " + std::to_string(i));
      box.transform().localPosition = {std::fmod(i * 7.3f, 60.0f) - 30.0f, 0.5f,
                                       std::fmod(i * 3.1f, 60.0f) - 30.0f};
      box.AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 200; ++i) {
      GameObject& pickup = CreateGameObject("Toy " + std::to_string(i));
      const float angle = static_cast<float>(i) * 0.0314f;
      pickup.transform().localPosition = {std::sin(angle) * 2.0f, 1.6f, std::cos(angle) * 2.0f};
      pickup.AddComponent<BoxCollider>().size = glm::vec3(0.3f);
      pickup.AddComponent<Rigidbody>().isKinematic = true;  // lying still: no solver work
      pickup.AddComponent<RovaInteractablePickupScript>();
    }
    GameObject& held = CreateGameObject("Box");
    for (int i = 0; i < 40; ++i) {
      GameObject& place = CreateGameObject("Place " + std::to_string(i), nullptr);
      place.SetActive(false);
      const float angle = static_cast<float>(i) * 0.157f;
      place.transform().localPosition = {std::sin(angle) * 1.5f, 1.2f, std::cos(angle) * 1.5f};
      place.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
      place.AddComponent<RovaPutBackScript>().myPickupObject = held;
      place.SetActive(true);
    }
    if (withKit) {
      input = Instantiate(RovaKitPrefabs::InputManager()).GetComponent<RovaInputManager>();
      Instantiate(RovaKitPrefabs::Hud());
      GameObject& managerObject = Instantiate(RovaKitPrefabs::InteractionManager());
      manager = managerObject.GetComponent<RovaInteractionManagerScript>();
      player = Instantiate(RovaKitPrefabs::Player()).GetComponent<RovaPlayerController>();
      manager->playerController = player;
      manager->interactionObjectPickupLocation = player->objectPickupLocation->gameObject();
      manager->interactionInventoryLocation = player->objectInventoryLocation->gameObject();
      held.transform().SetParent(player->objectPickupLocation.get(), false);
      manager->currentHeldObject = held;
      hud = GameObject::Find("RovaDefaultHUD(Clone)")->GetComponent<RovaDefaultHUD>();
    }
    for (int i = 0; i < 10; ++i) world->Step(1.0 / 60.0);
  }

  std::unique_ptr<World> world;
  Ref<RovaInputManager> input;
  Ref<RovaInteractionManagerScript> manager;
  Ref<RovaPlayerController> player;
  Ref<RovaDefaultHUD> hud;
  float heading = 0.0f;
};

// The kit's own per-frame work: the interaction manager (rays and handlers) and the HUD.
void BM_KitUpdate(benchmark::State& state) {
  Room room(true);
  for (auto _ : state) {
    room.heading += 0.7f;
    room.player->Teleport(room.player->transform().position(),
                          EulerToQuaternion(Vector3(0.0f, room.heading, 0.0f)));
    room.manager->Update();
    room.hud->Update();
  }
}
BENCHMARK(BM_KitUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
