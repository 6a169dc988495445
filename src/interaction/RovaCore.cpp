/*
 * Builds the kit in Awake in three dependent steps: create each object from its template, give the
 * interaction manager its links to the player, then move the player to the start marker of the
 * stored level. The instance pointer is set before any of this, so code that runs during creation
 * can already reach the core. The later steps dereference what CreateKit made, so the order must
 * stay.
 */
#include "interaction/RovaCore.h"

#include "flow/ProgressKeys.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaKitPrefabs.h"
#include "interaction/RovaPlayerController.h"

namespace shelter {

RovaCore::RovaCore()
    : eventSystemPrefab(RovaKitPrefabs::EventSystem()),
      hudPrefab(RovaKitPrefabs::Hud()),
      interactionManagerPrefab(RovaKitPrefabs::InteractionManager()),
      playerPrefab(RovaKitPrefabs::Player()),
      inputManagerPrefab(RovaKitPrefabs::InputManager()),
      saveLoadManagerPrefab(RovaKitPrefabs::SaveLoadManager()),
      menuPrefab(RovaKitPrefabs::Menu()) {}

void RovaCore::Awake() {
  _instance = this;
  CreateKit();
  ConnectKit();
  PlacePlayer(*engine::At(StartPosition, ProgressKeys::StoredLevel()));
}

void RovaCore::OnDestroy() {
  // Clears the pointer only while it still names this core, so one destroyed after another has
  // taken over leaves the newer one in place.
  if (_instance == this) _instance.Reset();
}

void RovaCore::CreateKit() {
  eventSystem = Instantiate(eventSystemPrefab);
  HUDContainer = Instantiate(hudPrefab);
  interactionManager = Instantiate(interactionManagerPrefab);
  player = Instantiate(playerPrefab);
  inputManager = Instantiate(inputManagerPrefab);
  saveLoadManager = Instantiate(saveLoadManagerPrefab);
  menu = Instantiate(menuPrefab);
}

// The manager's hand and store live on the player's camera, which exists only now.
void RovaCore::ConnectKit() {
  auto* manager = interactionManager->GetComponent<RovaInteractionManagerScript>();
  auto* controller = player->GetComponent<RovaPlayerController>();
  if (manager == nullptr || controller == nullptr) return;
  manager->playerController = controller;
  // A location already set on the manager is kept; only an empty one is filled from the player.
  if (!manager->interactionObjectPickupLocation && controller->objectPickupLocation) {
    manager->interactionObjectPickupLocation = controller->objectPickupLocation->gameObject();
  }
  if (!manager->interactionInventoryLocation && controller->objectInventoryLocation) {
    manager->interactionInventoryLocation = controller->objectInventoryLocation->gameObject();
  }
}

void RovaCore::PlacePlayer(const Transform& marker) {
  GameObject& body = *player;
  // A player with a controller is moved through Teleport; one without is placed directly by its
  // transform.
  if (auto* controller = body.GetComponent<RovaPlayerController>()) {
    controller->Teleport(marker.position(), marker.rotation());
  } else {
    body.transform().SetPosition(marker.position());
    body.transform().SetRotation(marker.rotation());
  }
}

}  // namespace shelter
