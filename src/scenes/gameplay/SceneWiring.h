// SceneWiring: what the play scene's builders share - the director, the level handler, the
// completion and tutorial components, the outline handler, the content root the director moves
// things in, the eleven level roots, the place's layout - plus the points and colours the
// builders agree on and `Bind`, which calls an operation through a Ref.
//
// Who uses it: GameplayScene and the builders of src/scenes/gameplay it calls.
// Never: owns anything; every pointer is to an object of the scene being built.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"
#include "scenes/GameplayScene.h"
#include "scenes/gameplay/ShelterPlace.h"
#include "scenes/gameplay/ShelterProps.h"

namespace shelter {

class Complete;
class GameManager;
class InteractionOutline_Handler;
class LevelHandler;
class TutorialPathWays;

struct SceneWiring {
  GameManager* gm = nullptr;
  LevelHandler* levels = nullptr;
  Complete* complete = nullptr;
  TutorialPathWays* tutorial = nullptr;
  InteractionOutline_Handler* outlines = nullptr;
  Transform* content = nullptr;  // "Gameplay": things the director moves and shows
  Transform* levelRoots[GameplayScene::kLevelCount] = {};
  ShelterLayout place;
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
