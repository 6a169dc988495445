// AnimalsFixture: a headless shelter corner for the animal tests - the director (with its
// completion panel, mood pictures and the services its completion reaches), cage places with
// their stats panels, the dog cage block, and a dog on a floor with a navigation mesh.
//
// Completions are counted by the director's "Level_Complete: " events; Unfreeze() puts time
// back to normal after one, as the next level would.
#pragma once

#include <string>

#include "animals/AnimalStatsHandler.h"
#include "animals/Animal_Physics.h"
#include "animals/DogCageHandler.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "support/FlowFixture.h"

namespace shelter::test {

class AnimalsFixture : public FlowFixture {
 protected:
  static constexpr float kFloorY = -8.11f;  // the shelter floor the animals stand on
  static constexpr Color kGood{0.1f, 0.9f, 0.2f, 1.0f};
  static constexpr Color kMedium{0.9f, 0.7f, 0.1f, 1.0f};
  static constexpr Color kBad{0.9f, 0.1f, 0.1f, 0.8f};

  // The director at `level`, registered and started, with the mood pictures "chill", "happy",
  // "sad" and "frustrated".
  GameManager& Director(int level);

  // A cage place named `name` with its panel, bars, icon, colours and bowl and rest points,
  // wired before it is created (so its creation sees the stored keys as they are now).
  AnimalStatsHandler& CagePlace(const std::string& name);

  // The dog cage block with `place` as DogCage_0, held by the director.
  DogCageHandler& DogBlock(AnimalStatsHandler& place);

  // A 20 m floor with a navigation mesh, and a dog on it at `at` with its agent, animator
  // (the five parameters), body and Animal_Physics. Call after the cage points are placed.
  Animal_Physics& Dog(const Vector3& at);
  void BuildNavMesh();

  static Vector3 OnFloor(float x, float z) { return {x, kFloorY, z}; }

  int Completions() const;
  void Unfreeze();

  Ref<GameManager> director;
};

}  // namespace shelter::test
