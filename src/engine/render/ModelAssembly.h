// ModelAssembly: the generated models of animals and people, assembled from shapes and posed
// from their animator's parameters and clip player.
//
// Owns: each model's parts (shape, size, place, shade of the base colour) and the pose rules:
// walking swings the legs and bobs the body, sitting folds the hind legs and tilts the body up,
// eating lowers the head to the bowl, being carried lets the legs hang and stills them.
// Depends on: Animator ("CanWalk", "CanSit", "CanEat", "PickedUp"), Animation (clip names with
// "walk", "sit", "eat" or "idle" when there is no animator), SceneFrame.
// Never: changes the animator or the object; a pose is computed from scratch each frame.
// Design decision: the pose is a function of the parameters and game time (legs swing with
// Time::time), so a paused game freezes every animal mid-stride; the cost is no blending -
// switching parameters snaps to the new pose.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/SceneFrame.h"

namespace engine {

class Animation;
class Animator;
class GameObject;

struct ModelPose {
  bool walking = false;
  bool sitting = false;
  bool eating = false;
  bool carried = false;

  // From the animator (or clip player) on the object or its nearest parent that has one.
  static ModelPose Of(const GameObject& object);
  static ModelPose From(const Animator* animator, const Animation* animation);
};

class ModelAssembly {
 public:
  // Appends the model `name` (with "dog" or "puppy", "cat" or "kitten", "person" or "human" in
  // it) at `root`, in `color`; any other name appends nothing.
  static void Append(const std::string& name, const glm::mat4& root, const glm::vec4& color,
                     const ModelPose& pose, float time, const SceneDrawItem& style,
                     std::vector<SceneDrawItem>& out);
};

}  // namespace engine
