// SceneWiring: what the play scene's builders share - the director, the level handler, the
// completion and tutorial components, the outline handler, the content root the director moves
// things in, one root per level, the place's layout and the shared places the level builders
// add to (hospital, ambulance, cupboard, wash station, bowls) - plus the points and colours the
// builders agree on and `Bind`, which calls an operation through a Ref.
//
// Who uses it: GameplayScene, the builders of src/scenes/gameplay and the level builders of
// src/scenes/levels.
// Never: owns anything; every pointer is to an object of the scene being built.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"
#include "scenes/gameplay/ShelterPlace.h"
#include "scenes/gameplay/ShelterProps.h"
#include "scenes/levels/LevelCatalog.h"

namespace shelter {

class AmbulanceDrive;
class Complete;
class GameManager;
class InteractionOutline_Handler;
class LevelHandler;
class RovaPutBackScript;
class TutorialPathWays;
class WashDogHandler;

// The hospital's shelf, and where a bandage roll lies in its cabinet.
struct Hospital {
  Ref<GameObject> shelf;
  Vector3 rollPosition;
};

// The first dog cage place's bowls: what a filled bowl shows, and the places a container goes
// down on (Luna's food and water triggers).
struct FeedingBowls {
  GameObject* foodFilling = nullptr;
  GameObject* waterFilling = nullptr;
  RovaPutBackScript* food = nullptr;
  RovaPutBackScript* water = nullptr;
};

// The bath's wash station: its handler, its root and its buttons (hidden until a dog is in).
struct WashParts {
  WashDogHandler* handler = nullptr;
  Transform* root = nullptr;
  GameObject* buttons = nullptr;
};

struct SceneWiring {
  GameManager* gm = nullptr;
  LevelHandler* levels = nullptr;
  Complete* complete = nullptr;
  TutorialPathWays* tutorial = nullptr;
  InteractionOutline_Handler* outlines = nullptr;
  Transform* content = nullptr;  // "Gameplay": things the director moves and shows
  Transform* levelRoots[LevelCatalog::kCount] = {};
  ShelterLayout place;
  // The shared places, made before the level builders run.
  Hospital hospital;
  AmbulanceDrive* drive = nullptr;  // on the yard's ambulance
  Transform* cupboard = nullptr;    // the office's cupboard
  WashParts wash;
  FeedingBowls bowls;
};

// An event calls `operation` on `target`; a destroyed target is one error line, never a crash.
template <typename T>
void Bind(UiEvent<>& event, T& target, void (T::*operation)()) {
  Ref<T> ref(target);
  event.AddListener([ref, operation] { (ref.operator->()->*operation)(); });
}

namespace place {
constexpr float kFloor = ShelterProps::kFloorY;
// The exam table's drop point and the hand-over point in the van's cargo area.
constexpr Vector3 kDropPoint{-8.284f, -6.911f, -23.63305f};
constexpr Vector3 kVanHandOver{-3.855f, -7.112f, 24.298f};
// Where the drone drops what it brings (levels 1 and 3 call it), in the yard.
constexpr Vector3 kDroneDrop{0.0f, kFloor, 22.0f};
}  // namespace place

namespace colours {
constexpr glm::vec4 kWood{0.55f, 0.38f, 0.22f, 1.0f};
constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.96f, 1.0f};
constexpr glm::vec4 kSteel{0.62f, 0.66f, 0.70f, 1.0f};
constexpr glm::vec4 kRed{0.85f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 kBrownDog{0.62f, 0.42f, 0.25f, 1.0f};
constexpr glm::vec4 kMuddyDog{0.40f, 0.30f, 0.20f, 1.0f};
constexpr glm::vec4 kGreyCat{0.55f, 0.55f, 0.58f, 1.0f};
constexpr glm::vec4 kGingerCat{0.92f, 0.55f, 0.22f, 1.0f};
constexpr glm::vec4 kKit{0.90f, 0.20f, 0.25f, 1.0f};
constexpr glm::vec4 kFood{0.85f, 0.65f, 0.30f, 1.0f};
constexpr glm::vec4 kWater{0.30f, 0.55f, 0.95f, 1.0f};
}  // namespace colours

}  // namespace shelter
