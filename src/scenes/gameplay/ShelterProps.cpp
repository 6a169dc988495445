/*
 * Builds the scene's props from plain blocks: each helper creates a named object under a parent,
 * places it, adds colliders and scripts, and returns a reference for the caller to wire further.
 * Drawn blocks are usually child objects called "Shape", and that name is a contract, because the
 * model helpers near the end find the blocks a model stands in for by it. Positions are world
 * positions even for children, so parent and child are often given the same one. AnimalPickup
 * works on what Animal has built, so Animal must run first.
 */
#include "scenes/gameplay/ShelterProps.h"

#include <cmath>

#include "animals/Animal_Physics.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/SceneSounds.h"
#include "scenes/gameplay/AnimalLooks.h"
#include "scenes/gameplay/ShownModel.h"

namespace shelter {

namespace {
constexpr float kPadHeight = 0.1f;
// The shortest gap between paws on a trail at least this long; Trail stretches it so that the last
// paw lands on the end point.
constexpr float kPawSpacing = 1.2f;
constexpr glm::vec4 kPawColor{0.93f, 0.62f, 0.18f, 1.0f};
constexpr glm::vec4 kPadColor{0.4f, 0.85f, 0.5f, 0.35f};
}  // namespace

// The size goes into the object's own scale, so anything parented to the result is stretched with
// it. Helpers that need children keep an unscaled root and put the Shape below it.
GameObject& ShelterProps::Shape(Transform* parent, const std::string& name, Vector3 position,
                                Vector3 size, glm::vec4 color, Primitive primitive) {
  GameObject& object = CreateGameObject(name, parent);
  object.transform().SetPosition(position);
  object.transform().localScale = size;
  object.AddComponent<Renderer>(primitive, color);
  return object;
}

// The collider takes its size directly while only the drawn child is scaled, so the root keeps its
// own scale at one and can carry markers without distorting them.
GameObject& ShelterProps::Solid(Transform* parent, const std::string& name, Vector3 position,
                                Vector3 size, glm::vec4 color) {
  GameObject& object = CreateGameObject(name, parent);
  object.transform().SetPosition(position);
  object.AddComponent<BoxCollider>().size = size;
  Shape(&object.transform(), "Shape", position, size, color);
  return object;
}

GameObject& ShelterProps::Floor(Transform* parent, const std::string& name, Vector3 centreXZ,
                                Vector3 size, glm::vec4 color, float top) {
  // The caller gives the height of the walking surface, not of the centre: with top -8.11 and a
  // thickness of 0.2, the block is centred at -8.21. The y of centreXZ is ignored.
  GameObject& tile =
      Solid(parent, name, Vector3(centreXZ.x, top - size.y / 2.0f, centreXZ.z), size, color);
  tile.AddComponent<NavMeshModifier>(NavMeshArea::Walkable);
  return tile;
}

GameObject& ShelterProps::Marker(Transform* parent, const std::string& name, Vector3 position,
                                 float yaw) {
  GameObject& marker = CreateGameObject(name, parent);
  marker.transform().SetPosition(position);
  marker.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, yaw, 0.0f)));
  return marker;
}

GameObject& ShelterProps::Zone(Transform* parent, const std::string& name, Vector3 position,
                               Vector3 size, const std::string& tag) {
  GameObject& zone = CreateGameObject(name, parent);
  zone.tag = tag;
  zone.transform().SetPosition(position);
  auto& box = zone.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  // The visible plate lies just above the floor whatever the height of the trigger, which keeps it
  // from sharing a surface with the floor tile. Only x and z follow the zone.
  Shape(&zone.transform(), "Shape", Vector3(position.x, kFloorY + 0.02f, position.z),
        Vector3(size.x, 0.02f, size.z), kPadColor);
  return zone;
}

GameObject& ShelterProps::Trail(Transform* parent, const std::string& name, Vector3 from,
                                Vector3 to, bool shown) {
  GameObject& trail = CreateGameObject(name, parent);
  const Vector3 flat(to.x - from.x, 0.0f, to.z - from.z);
  const float length = std::sqrt(flat.x * flat.x + flat.z * flat.z);
  // Rounding down widens the gaps instead of crowding them: a length of 5 gives 4 steps, so 5 paws
  // 1.25 apart. The minimum of one step keeps the division for t valid on very short trails.
  const int steps = std::max(1, static_cast<int>(length / kPawSpacing));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float side = (i % 2 == 0 ? 0.15f : -0.15f);
    // A unit vector at right angles to the trail, so the side offset is the same at any length.
    // When both ends coincide it is zero, which avoids dividing by zero.
    const Vector3 across = length > 0.0f ? Vector3(-flat.z, 0.0f, flat.x) / length : Vector3(0.0f);
    Shape(&trail.transform(), "Paw" + std::to_string(i),
          Vector3(from.x + flat.x * t, kFloorY + 0.01f, from.z + flat.z * t) + across * side,
          Vector3(0.25f, 0.01f, 0.3f), kPawColor, Primitive::Cylinder);
  }
  // Paws are built either way and switched through their parent, so a hidden trail can be shown
  // later by activating this one object.
  trail.SetActive(shown);
  return trail;
}

Outline& ShelterProps::OutlineOf(GameObject& object, bool on) {
  // Adds a new Outline without looking for an existing one, so call it once per object and keep
  // the reference for switching it.
  Outline& outline = object.AddComponent<Outline>();
  outline.SetEnabled(on);
  return outline;
}

RovaInteractablePickupScript& ShelterProps::Pickup(Transform* parent, const std::string& name,
                                                   Vector3 position, Vector3 size, glm::vec4 color,
                                                   const std::string& hint) {
  GameObject& object = CreateGameObject(name, parent);
  object.transform().SetPosition(position);
  object.AddComponent<BoxCollider>().size = size;
  auto& body = object.AddComponent<Rigidbody>();
  // Kinematic, so the pickup stays where it is placed or carried instead of being pushed by
  // forces.
  body.isKinematic = true;
  body.freezeRotation = true;
  Shape(&object.transform(), "Shape", position, size, color);
  auto& pickup = object.AddComponent<RovaInteractablePickupScript>();
  pickup.interactionText = hint;
  return pickup;
}

RovaPutBackScript& ShelterProps::PutBack(Transform* parent, const std::string& name,
                                         Vector3 position, GameObject& pickup,
                                         const std::string& hint) {
  GameObject& place = CreateGameObject(name, parent);
  place.transform().SetPosition(position);
  auto& box = place.AddComponent<BoxCollider>();
  // Gives a trigger 0.6 high, slightly wider than the drawn plate, so contact begins just outside
  // the visible edge.
  box.size = Vector3(0.9f, kPadHeight * 6.0f, 0.9f);
  box.isTrigger = true;
  Shape(&place.transform(), "Shape", position, Vector3(0.8f, 0.02f, 0.8f), kPadColor);
  auto& putBack = place.AddComponent<RovaPutBackScript>();
  // Ties this place to one particular pickup, which must therefore be created first.
  putBack.myPickupObject = pickup;
  putBack.interactionText = hint;
  return putBack;
}

RovaInteractableDockScript& ShelterProps::Dock(Transform* parent, const std::string& name,
                                               Vector3 position, Vector3 size, glm::vec4 color,
                                               Vector3 dockPoint, Vector3 focus) {
  GameObject& seat = Solid(parent, name, position, size, color);
  auto& dock = seat.AddComponent<RovaInteractableDockScript>();
  // Both points are children of the seat, so they follow it if it moves, although they are given
  // as world positions.
  dock.myDockTransform = Marker(&seat.transform(), "DockPoint", dockPoint).transform();
  dock.myFocusTransform = Marker(&seat.transform(), "FocusPoint", focus).transform();
  // Relies on Solid having added the BoxCollider; the result is dereferenced without a check.
  dock.myColliders.push_back(Ref<Collider>(*seat.GetComponent<BoxCollider>()));
  dock.dockAudio = seat.AddComponent<AudioSource>();
  dock.dockingSound = SceneSounds::Clip(SoundGenerator::kPutBack);
  dock.unDockingSound = SceneSounds::Clip(SoundGenerator::kPickUp);
  return dock;
}

GameObject& ShelterProps::Animal(Transform* parent, const std::string& name,
                                 const std::string& model, Vector3 position, glm::vec4 color,
                                 float yaw) {
  GameObject& animal = CreateGameObject(name, parent);
  animal.transform().SetPosition(position);
  animal.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, yaw, 0.0f)));
  // Only the exact string "Dog" selects the larger box; every other model gets the small one.
  const bool dog = model == "Dog";
  auto& box = animal.AddComponent<BoxCollider>();
  box.size = dog ? Vector3(0.45f, 0.6f, 0.9f) : Vector3(0.3f, 0.4f, 0.6f);
  // Lifts the box by half its height so the animal's position is at its feet: a dog's 0.6 box is
  // centred at 0.3 and spans 0 to 0.6.
  box.center = Vector3(0.0f, box.size.y / 2.0f, 0.0f);
  auto& body = animal.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.freezeRotation = true;
  body.useGravity = false;
  auto& animator = animal.AddComponent<Animator>(std::initializer_list<std::string_view>{
      "CanWalk", "CanSit", "CanGetUp", "CanEat", "PickedUp", "IsDrinking", "ShakeOff"});
  // The look depends on the object's name as well as the model, so renaming an animal can change
  // how it appears.
  auto& renderer = animal.AddComponent<SkinnedMeshRenderer>(AnimalLooks::ModelFor(name, model));
  renderer.material().color = color;
  auto& behaviour = animal.AddComponent<Animal_Physics>();
  behaviour.animator = animator;
  behaviour.dogParent = animal;
  return animal;
}

namespace {
// What stands in for a model shown over `blocks`: each block's own renderer and those of its
// "Shape" children (a solid's or a pickup's drawn block).
std::vector<GameObject*> StandInsOf(std::initializer_list<GameObject*> blocks) {
  std::vector<GameObject*> standIns;
  for (GameObject* block : blocks) {
    if (block->GetComponent<Renderer>() != nullptr) standIns.push_back(block);
    // Looks at direct children only, so a Shape nested deeper is not collected.
    for (Transform* child : block->transform().children()) {
      if (child->gameObject().name == "Shape") standIns.push_back(&child->gameObject());
    }
  }
  return standIns;
}
}  // namespace

GameObject& ShelterProps::ShowModel(GameObject& object, const std::string& model, Vector3 at,
                                    float yaw) {
  GameObject& shown = ShownModel::Attach(object.transform(), at, yaw, model, StandInsOf({&object}));
  const Vector3 scale = object.transform().lossyScale();
  // Cancels the scale inherited from the object so the model keeps its own proportions: a block
  // scaled (2, 1, 4) gives (0.5, 1, 0.25). No component of the object's scale may be zero.
  shown.transform().localScale = Vector3(1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z);
  return shown;
}

GameObject& ShelterProps::Decoration(Transform* parent, const std::string& name,
                                     const std::string& model, Vector3 at, float yaw) {
  GameObject& marker = Marker(parent, name, at, yaw);
  ShowModel(marker, model, at);
  return marker;
}

GameObject& ShelterProps::ShowModelOver(Transform& parent, const std::string& model, Vector3 at,
                                        float yaw, std::initializer_list<GameObject*> blocks) {
  // The model hangs on a separate parent and can replace several blocks at once. Unlike ShowModel,
  // no scale is cancelled here, so an unscaled parent is the simplest choice.
  return ShownModel::Attach(parent, at, yaw, model, StandInsOf(blocks));
}

RovaInteractablePickupScript& ShelterProps::AnimalPickup(GameObject& animal,
                                                         const std::string& hint) {
  auto& pickup = animal.AddComponent<RovaInteractablePickupScript>();
  pickup.interactionText = hint;
  // The animal must already have its SkinnedMeshRenderer, as one from Animal does, because the
  // pointer is dereferenced unchecked.
  pickup.renderer = *animal.GetComponent<SkinnedMeshRenderer>();
  // The listeners run long after this function returns, so each keeps its own copy of this handle.
  // A second call on the same animal would add another pickup with its own listeners.
  Ref<RovaInteractablePickupScript> self(pickup);
  pickup.pickUpEvent.AddListener([self] { self->PickUpAnimalAnimation(); });
  pickup.putBackEvent.AddListener([self] { self->PutBackAnimalAnimation(); });
  return pickup;
}

}  // namespace shelter
