// ShelterProps: one-call makers for the play scene's things - a coloured solid block, a floor
// tile the animals walk on, a marker point, a trigger zone, a carried pickup and the place it
// goes down on, a sit-down dock, an animal model - each with the components the game expects.
//
// Owns: nothing; it builds objects into the scene being built.
// Depends on: engine anim (Renderer, SkinnedMeshRenderer, Animator, Outline), physics
// (BoxCollider, Rigidbody), nav (NavMeshModifier, NavMeshAgent), the interaction kit's
// interactables.
// Never: binds a game operation; the builders that call it wire what happens.
// Design decision: sizes are the object's BoxCollider size with a unit scale, so colliders and
// what is drawn always agree and a thing's children are never squashed by its parent's scale;
// the drawn block is a child ("Shape") scaled to the size. The cost is one extra object per block.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "interaction/RovaInteractableDockScript.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaPutBackScript.h"

namespace shelter {

class ShelterProps {
 public:
  // The floor the animals stand on (tops of floor tiles) and the palette of the place.
  static constexpr float kFloorY = -8.11f;

  // A drawn block without a collider; `position` is its centre.
  static GameObject& Shape(Transform* parent, const std::string& name, Vector3 position,
                           Vector3 size, glm::vec4 color, Primitive primitive = Primitive::Cube);
  // A static solid block (walls, furniture): drawn, with a BoxCollider of the same size.
  static GameObject& Solid(Transform* parent, const std::string& name, Vector3 position,
                           Vector3 size, glm::vec4 color);
  // A floor tile whose top is at kFloorY (or `top`), walkable for the navigation mesh.
  static GameObject& Floor(Transform* parent, const std::string& name, Vector3 centreXZ,
                           Vector3 size, glm::vec4 color, float top = kFloorY);
  // An empty point (start markers, bowl points, step-out points), turned by `yaw` degrees.
  static GameObject& Marker(Transform* parent, const std::string& name, Vector3 position,
                            float yaw = 0.0f);
  // A trigger box; `tag` is the object's tag ("Pick", "Drop", ...).
  static GameObject& Zone(Transform* parent, const std::string& name, Vector3 position,
                          Vector3 size, const std::string& tag = "Untagged");
  // A footstep trail from `from` to `to` on the floor (flat paw marks), hidden or shown.
  static GameObject& Trail(Transform* parent, const std::string& name, Vector3 from, Vector3 to,
                           bool shown);
  // An outline highlight on `object`, off until the game switches it on.
  static Outline& OutlineOf(GameObject& object, bool on = false);

  // Something the player carries: a block with a kinematic body, collider and pickup.
  static RovaInteractablePickupScript& Pickup(Transform* parent, const std::string& name,
                                              Vector3 position, Vector3 size, glm::vec4 color,
                                              const std::string& hint);
  // The place `pickup` goes down on: a trigger pad with a put-back script made for it.
  static RovaPutBackScript& PutBack(Transform* parent, const std::string& name, Vector3 position,
                                    GameObject& pickup, const std::string& hint);
  // A seat: a solid block with a dock; the seated player sits at `dockPoint` looking at `focus`.
  static RovaInteractableDockScript& Dock(Transform* parent, const std::string& name,
                                          Vector3 position, Vector3 size, glm::vec4 color,
                                          Vector3 dockPoint, Vector3 focus);

  // An animal the player can carry: a body with the model ("Dog" or "Cat"), its animator's
  // parameters, its behaviour (Animal_Physics) and a kinematic body that gravity leaves alone (the
  // game moves animals by hand: onto tables, into vans).
  static GameObject& Animal(Transform* parent, const std::string& name, const std::string& model,
                            Vector3 position, glm::vec4 color, float yaw = 0.0f);
  // A loaded model (assets/models/<model>.glb) shown on `object` with its origin at world point
  // `at`, turned `yaw` degrees from the object: a child "Model" whose stand-ins are the object's
  // own renderer and those of its "Shape" children (see ShownModel). Under a scaled shape (a
  // monitor, a tool) the child undoes the scale, so the model keeps its modelled size; there the
  // yaw must leave the scaled axes in place (0 or 180, or any when x and z scale alike).
  static GameObject& ShowModel(GameObject& object, const std::string& model, Vector3 at,
                               float yaw = 0.0f);
  // A thing that is only a model (a poster, a plant): a marker `name` at `at` turned `yaw`,
  // showing `model`. No collider; headless, or without its file, nothing is drawn.
  static GameObject& Decoration(Transform* parent, const std::string& name,
                                const std::string& model, Vector3 at, float yaw = 0.0f);
  // One model drawn in place of several blocks (a tub's four rims and floor), on `parent`
  // (which must not be scaled).
  static GameObject& ShowModelOver(Transform& parent, const std::string& model, Vector3 at,
                                   float yaw, std::initializer_list<GameObject*> blocks);

  // Makes `animal` something to carry: its pickup, with the carried pose bound to picking up and
  // putting down.
  static RovaInteractablePickupScript& AnimalPickup(GameObject& animal, const std::string& hint);
};

}  // namespace shelter
