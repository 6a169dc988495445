// RovaCore: the kit's core - when a scene starts it creates the kit's objects from their
// templates, wires them together and puts the player at the stored level's start point.
//
// Who calls it: the engine (Awake); the game reaches the HUD through `Instance()->HUDContainer`
// and the player through `Instance()->player`.
// Depends on: the kit's templates (RovaKitPrefabs by default), RovaPlayerController,
// RovaInteractionManagerScript, ProgressKeys (the stored level).
// Never: keeps its objects across scenes: each play scene makes its own kit.
// Creation order: event system, HUD (HUDContainer), interaction manager, player (player),
// input manager, save-and-load manager, menu; each named "<template>(Clone)".
// Design decision: the player is placed at StartPosition[L] after the whole kit exists, so a
// level without a start marker (an error line) still gets a working kit with the player where
// its template put it. Only the marker's heading is taken, so a tilted marker never tilts the
// walker.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class RovaCore : public Component {
 public:
  static inline Ref<RovaCore> _instance;
  static Ref<RovaCore> Instance() { return _instance; }

  // The templates; the kit's own by default.
  Prefab eventSystemPrefab;
  Prefab hudPrefab;
  Prefab interactionManagerPrefab;
  Prefab playerPrefab;
  Prefab inputManagerPrefab;
  Prefab saveLoadManagerPrefab;
  Prefab menuPrefab;

  std::vector<Ref<Transform>> StartPosition;  // the player's start point per level

  // What was created.
  Ref<GameObject> eventSystem;
  Ref<GameObject> HUDContainer;
  Ref<GameObject> interactionManager;
  Ref<GameObject> player;
  Ref<GameObject> inputManager;
  Ref<GameObject> saveLoadManager;
  Ref<GameObject> menu;

  RovaCore();
  void Awake() override;
  void OnDestroy() override;

  // Puts the player at a marker's position and heading.
  void PlacePlayer(const Transform& marker);

 private:
  void CreateKit();
  void ConnectKit();
};

}  // namespace shelter
