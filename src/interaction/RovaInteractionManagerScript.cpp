/*
 * Turns the player's view and button presses into actions on world objects. In the free state,
 * Update first settles what is looked at and where the held object could go, and the handlers then
 * act on those two references. Holding, examining, docking and the open journal are kept as shared
 * fields, and most handlers test them to decide whether a press applies. Docking spans several
 * frames: it is started here, carried out by the player controller and polled until it ends.
 * CanInteractNow and CurrentHint repeat the choices of HandleInteract without acting, so a change
 * to one needs the same change in the others.
 */
#include "interaction/RovaInteractionManagerScript.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"
#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractableAudioDiaryScript.h"
#include "interaction/RovaInteractableDockScript.h"
#include "interaction/RovaInteractableInventoryScript.h"
#include "interaction/RovaInteractableJournalScript.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaInventoryManagerScript.h"
#include "interaction/RovaLayers.h"
#include "interaction/RovaMenuManager.h"
#include "interaction/RovaPlayerController.h"
#include "interaction/RovaPutBackScript.h"
#include "interaction/RovaSlidingDoor.h"
#include "interaction/VehicleCargo.h"

namespace shelter {
namespace {

// Covers the whole subtree, because ray masks select by layer and a child left behind would still
// answer to the old one.
void SetLayerRecursively(GameObject& object, int layer) {
  object.layer = layer;
  for (Transform* child : object.transform().children()) {
    SetLayerRecursively(child->gameObject(), layer);
  }
}

// Into the hand or the inventory: moved by code only, never pushing anything.
void MakeCarried(GameObject& object) {
  if (auto* body = object.GetComponent<Rigidbody>()) {
    // A kinematic body ignores gravity and forces, so the object follows the transform it is
    // parented to. PutBackHeldObject reverses both settings.
    body->isKinematic = true;
    body->collisionDetectionMode = CollisionDetectionMode::Discrete;
  }
}

// The moving body (a vehicle) a place is part of: a Rigidbody on the place or above it.
Rigidbody* VehicleOf(Transform& place) {
  // The walk starts at the place itself and stops at the nearest body above it. Reaching the root
  // without one means the place is fixed in the world.
  for (Transform* t = &place; t != nullptr; t = t->parent()) {
    if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
  }
  return nullptr;
}

// The interactable the look-at ray hit: on the hit object or a parent of it (the monitor of the
// computer's seat), or on the body it is a shape of.
RovaInteractableScript* InteractableOf(const RaycastHit& hit) {
  constexpr int kLevelsUp = 3;
  Transform* t = &hit.gameObject()->transform();
  // Tests up to four objects, the hit one and three ancestors, and the nearest with an enabled
  // interactable wins.
  for (int up = 0; t != nullptr && up <= kLevelsUp; ++up, t = t->parent()) {
    if (RovaInteractableScript* own = RovaInteractableScript::Primary(t->gameObject())) return own;
  }
  // Covers a shape nested too deep for the walk above: its body's object is asked directly,
  // however many levels up that is.
  if (Rigidbody* body = hit.collider->attachedRigidbody()) {
    return RovaInteractableScript::Primary(body->gameObject());
  }
  return nullptr;
}

}  // namespace

void RovaInteractionManagerScript::Awake() {
  _instance = this;
  if (!generalAudio) generalAudio = GetComponent<AudioSource>();
}

void RovaInteractionManagerScript::OnDestroy() {
  // Clears the reference only if it still points here, so destroying an older manager does not
  // remove a newer one that has since woken.
  if (_instance == this) _instance.Reset();
}

RovaInputManager* RovaInteractionManagerScript::Input() const {
  return RovaInputManager::Instance().get();
}

int RovaInteractionManagerScript::InteractionMask() const {
  // Zero means "not set", so a mask that hits nothing cannot be chosen this way.
  return interactionLayerMask != 0 ? interactionLayerMask : RovaLayers::DefaultInteractionMask();
}

int RovaInteractionManagerScript::PutbackMask() const {
  return putbackLayerMask != 0 ? putbackLayerMask : RovaLayers::DefaultPutbackMask();
}

// ---------------------------------------------------------------------------------------------
// The frame: the look-at rays, then the handlers in their fixed order.

void RovaInteractionManagerScript::Update() {
  RovaInputManager* input = Input();
  // Returning here keeps the press that closes the menu from reaching HandleMenu in the same
  // frame, which would open it again.
  if (currentInteractionState == eInteractionState::IN_MENU) {
    if (input != nullptr &&
        (input->GetButtonDown(eRovaInput::MENU) || input->GetButtonDown(eRovaInput::CLOSE))) {
      CloseMenu();
    }
    return;
  }
  // While suspended, nothing below runs: no rays, no docking completion, no movement of the held
  // object.
  if (currentInteractionState != eInteractionState::FREE) return;
  // The rays come before the handlers so that a press acts on what is in view this frame, not on
  // last frame's target.
  LookAtThings();
  if (input != nullptr) {
    HandleInteract(*input);
    HandlePutInInventory(*input);
    HandleClose(*input);
    HandleMenu(*input);
    HandleExamineAndZoom(*input);
    HandleJournalPages(*input);
  }
  // Outside the input check, so a docking move still completes when there is no input manager.
  HandleDockingCompletion();
  UpdateHeldObject();
}

bool RovaInteractionManagerScript::CastFromView(int mask, bool triggers, RaycastHit& hit) const {
  const Camera* camera = Camera::main();
  if (camera == nullptr) return false;
  // The ray goes through the centre of the view, (0.5, 0.5). The aspect is width over height, 1920
  // / 1080 = 1.78 for example, and the lower bound of 1 on the height avoids a division by zero.
  const Vector2 screen = UiSystem::Of(world()).screenSize();
  const Ray ray = Ray::ViewportPointToRay(camera->transform(), camera->fieldOfView,
                                          screen.x / std::max(screen.y, 1.0f), Vector2(0.5f, 0.5f));
  // interactionRange caps every reach: with the default of 3 m, an interactable or place with a
  // longer interactionDistance still goes unseen beyond 3 m.
  return Physics::Raycast(
      ray, hit, interactionRange, mask,
      triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
}

void RovaInteractionManagerScript::LookAtThings() {
  // Must run first, since the check below relies on this frame's put-back place.
  LookForPutbackPlace();
  // What is outlined is what E does: with a place to put the held object in view, that place
  // (HandleInteract puts back before anything else), not the thing behind it.
  if (currentPutbackObject) {
    SetLookedAt(nullptr);
    return;
  }
  // While examining or docking, the looked-at object is left as it is; SetExamining and DockPlayer
  // have already cleared it.
  if (!examiningObject && !dockingInProgress) {
    GameObject* lookedAt = nullptr;
    RaycastHit hit;
    if (CastFromView(InteractionMask(), interactionRayHitsTriggers, hit)) {
      RovaInteractableScript* target = InteractableOf(hit);
      // The object's own reach is tested on top of the ray's length: with the defaults, a hit at
      // 2.8 m lies within the 3 m ray but outside the 2.5 m reach, so nothing is highlighted.
      if (target != nullptr && hit.distance < target->interactionDistance) {
        // Stores the object that owns the interactable, which may be a parent of the one hit, so
        // that LookedAt can find its components.
        lookedAt = &target->gameObject();
      }
    }
    SetLookedAt(lookedAt);
  }
}

void RovaInteractionManagerScript::LookForPutbackPlace() {
  GameObject* place = nullptr;
  RaycastHit hit;
  // Triggers count for this ray whatever interactionRayHitsTriggers says, so a place can be a mere
  // zone.
  if (currentHeldObject && !examiningObject && CastFromView(PutbackMask(), true, hit)) {
    auto* putBack = hit.gameObject()->GetComponent<RovaPutBackScript>();
    if (putBack != nullptr && putBack->isActiveAndEnabled() &&
        putBack->putBackMatchesObject(*currentHeldObject) &&
        hit.distance < putBack->interactionDistance) {
      place = &putBack->gameObject();
    }
  }
  // Falls back to the vehicle only when the direct ray found no fitting place, so a place aimed at
  // exactly takes precedence.
  if (place == nullptr && currentHeldObject && !examiningObject) place = VehiclePutbackInView();
  // Also called with null, which clears the old place as soon as the hand is empty, examining
  // begins or the view moves off.
  SetPutbackPlace(place);
}

GameObject* RovaInteractionManagerScript::VehiclePutbackInView() const {
  // A vehicle is one place as a whole: looking at any of it within reach finds its place for
  // the held object (the small spot inside is hard to aim at through a door).
  RaycastHit hit;
  // Requires a held object, which is dereferenced below. The ray uses the interaction mask because
  // it looks for the vehicle's shapes, not for the place.
  if (!CastFromView(InteractionMask(), interactionRayHitsTriggers, hit)) return nullptr;
  Rigidbody* body = hit.collider->attachedRigidbody();
  if (body == nullptr) return nullptr;
  for (RovaPutBackScript* putBack :
       body->gameObject().GetComponentsInChildren<RovaPutBackScript>()) {
    // The distance is to the point hit on the vehicle, not to the place inside. With several
    // fitting places, the first in component order is taken, not the nearest.
    if (putBack->isActiveAndEnabled() && putBack->putBackMatchesObject(*currentHeldObject) &&
        hit.distance < putBack->interactionDistance) {
      return &putBack->gameObject();
    }
  }
  return nullptr;
}

void RovaInteractionManagerScript::SetLookedAt(GameObject* object) {
  // An unchanged target returns early, so the highlight is not switched off and on each frame.
  if (currentInteractableObject.get() == object) return;
  if (GameObject* previous = currentInteractableObject.get()) {
    // Switches off every interactable on the old object, not just the primary one, because a
    // different component may have become primary since it was highlighted.
    for (auto* i : previous->GetComponents<RovaInteractableScript>()) i->SetHighlighted(false);
  }
  currentInteractableObject = object;
  if (object != nullptr) {
    if (RovaInteractableScript* target = RovaInteractableScript::Primary(*object)) {
      target->SetHighlighted(true);
    }
  }
}

void RovaInteractionManagerScript::SetPutbackPlace(GameObject* place) {
  if (currentPutbackObject.get() == place) return;
  if (GameObject* previous = currentPutbackObject.get()) {
    if (auto* p = previous->GetComponent<RovaPutBackScript>()) p->SetHighlighted(false);
  }
  currentPutbackObject = place;
  // The place must carry a RovaPutBackScript; both searches return only objects on which they
  // found one.
  if (place != nullptr)
    Ref<RovaPutBackScript>(place->GetComponent<RovaPutBackScript>())->SetHighlighted(true);
}

// Callers static_cast the result to the class that belongs to `kind`, so an interactable's
// interactionType must match its actual class.
RovaInteractableScript* RovaInteractionManagerScript::LookedAt(eInteractionType kind) const {
  GameObject* object = currentInteractableObject.get();
  return object != nullptr ? RovaInteractableScript::Find(*object, kind) : nullptr;
}

RovaInteractableScript* RovaInteractionManagerScript::Held(eInteractionType kind) const {
  GameObject* object = currentHeldObject.get();
  return object != nullptr ? RovaInteractableScript::Find(*object, kind) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// 1. Interact.

void RovaInteractionManagerScript::HandleInteract(RovaInputManager& input) {
  // One press does one thing, tried in this order: put back, pick up, dock, anything else.
  if (!input.GetButtonDown(eRovaInput::INTERACT) || examiningObject || dockingInProgress) return;
  if (currentHeldObject && currentPutbackObject) {
    PutBackHeldObject(*currentPutbackObject->GetComponent<RovaPutBackScript>());
    return;
  }
  // Needs an empty hand. While something is held, a pickup in view falls through to
  // InteractWithOther, which ignores it if it is the object's primary interactable.
  if (!currentHeldObject) {
    if (auto* pickup =
            static_cast<RovaInteractablePickupScript*>(LookedAt(eInteractionType::PICKUP))) {
      PickUp(*pickup);
      return;
    }
  }
  if (auto* dock = static_cast<RovaInteractableDockScript*>(LookedAt(eInteractionType::DOCK))) {
    // An occupied dock, or one that refuses full hands, still uses up the press: the return below
    // keeps other interactables on the same object from reacting.
    if (!dock->occupied && (!currentHeldObject || dock->canInteractWithWhileHoldingObject)) {
      DockPlayer(*dock);
    }
    return;
  }
  if (GameObject* looked = currentInteractableObject.get()) {
    if (RovaInteractableScript* target = RovaInteractableScript::Primary(*looked)) {
      InteractWithOther(*target);
    }
  }
}

void RovaInteractionManagerScript::PutBackHeldObject(RovaPutBackScript& place) {
  GameObject& held = *currentHeldObject;
  auto* pickup = held.GetComponent<RovaInteractablePickupScript>();
  if (pickup != nullptr) pickup->pickupOrPutBack(true);
  Transform& t = held.transform();
  // Detached before it is placed, so the object no longer follows the hand and keeps the pose of
  // the place.
  t.SetParent(nullptr, true);
  t.SetPositionAndRotation(place.transform().position(), place.transform().rotation());
  if (pickup != nullptr) {
    pickup->RestoreColliders();
  } else {
    // For a held object without a pickup component there are no remembered collider settings, so
    // its own colliders are simply made solid.
    for (Collider* own : held.GetComponents<Collider>()) own->isTrigger = false;
  }
  if (auto* body = held.GetComponent<Rigidbody>()) {
    body->isKinematic = false;
    body->collisionDetectionMode = CollisionDetectionMode::Continuous;
    body->Stop();
  }
  // Undoes the examination layer that PickUp put on the whole subtree.
  SetLayerRecursively(held, RovaLayers::PickupObjects());
  // A place in a vehicle keeps what is put there: it rides inside, wherever it is driven.
  if (VehicleOf(place.transform()) != nullptr) {
    // Reuses the cargo component from an earlier ride, so repeated loading does not stack up
    // several on one object.
    auto* ride = held.GetComponent<VehicleCargo>();
    (ride != nullptr ? *ride : held.AddComponent<VehicleCargo>()).Hold(place.transform());
  }
  currentHeldObject.Reset();
  SetPutbackPlace(nullptr);
}

void RovaInteractionManagerScript::PickUp(RovaInteractablePickupScript& pickup) {
  // Starts from no rotation, so a new object does not inherit the way the previous one was turned
  // while examined.
  lastObjectHeldRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  pickup.pickupOrPutBack(false);
  pickup.SetHighlighted(false);
  GameObject& object = pickup.gameObject();
  MakeCarried(object);
  // As triggers, the colliders do not push against the player or the scenery while the object is
  // carried; RestoreColliders reverses this on putting back.
  pickup.MakeCollidersTriggers();
  Transform& hand = interactionObjectPickupLocation->transform();
  object.transform().SetPosition(hand.position());
  object.transform().SetParent(&hand, true);
  object.transform().localRotation = lastObjectHeldRotation;
  // Measured only after the rotation is set, because the height is taken along the object's own
  // up, which now equals the hand's.
  heldHang_ = HangBelowHand(object);
  object.transform().localPosition = heldHang_;
  currentHeldObject = object;
  SetLayerRecursively(object, RovaLayers::ObjectExamination());
  // Reset directly rather than through SetLookedAt, as the pickup's highlight was already switched
  // off above.
  currentInteractableObject.Reset();
  cameraZoomedIn = false;
}

Vector3 RovaInteractionManagerScript::HangBelowHand(const GameObject& held) {
  // The highest point of its shapes above its origin, along the hand's up (the held object
  // has just taken the hand's rotation).
  const Vector3 origin = held.transform().position();
  const Vector3 up = held.transform().up();
  // Starting at zero means an object whose shapes all lie below its origin is not lifted; it hangs
  // by the origin itself.
  float top = 0.0f;
  for (const Collider* shape : held.GetComponentsInChildren<Collider>()) {
    const Vector3 extent = shape->LocalHalfExtents();
    const Vector3 highest =
        shape->transform().TransformPoint(shape->center + Vector3(0.0f, extent.y, 0.0f));
    // For a box with its origin in the middle and a half height of 0.2, top is 0.2 and the offset
    // (0, -0.2, 0). An animal 0.8 tall with its origin at the feet gives 0.8, so both tops meet
    // the hand point.
    top = std::max(top, glm::dot(highest - origin, up));
  }
  return Vector3(0.0f, -top, 0.0f);
}

void RovaInteractionManagerScript::InteractWithOther(RovaInteractableScript& target) {
  switch (target.interactionType) {
    case eInteractionType::ACTIVATE:
      // A sliding door shares the ACTIVATE type with plain switches, so only the dynamic cast
      // tells it apart; it is driven by activate() instead of the base interaction.
      if (auto* door = dynamic_cast<RovaSlidingDoor*>(&target)) {
        door->activate();
      } else {
        target.interact();
      }
      break;
    case eInteractionType::JOURNAL: {
      auto& journal = static_cast<RovaInteractableJournalScript&>(target);
      // Closes the journal that is open before the next one opens, so openJournal_ can track a
      // single journal.
      CloseJournal();
      journal.OpenJournal();
      openJournal_ = journal;
      break;
    }
    case eInteractionType::AUDIODIARY: {
      auto& diary = static_cast<RovaInteractableAudioDiaryScript&>(target);
      // Fades out only a different diary; using the same one again goes straight to Play().
      if (auto* playing = audioDiary_.get(); playing != nullptr && playing != &diary) {
        playing->StopAndFade();
      }
      diary.Play();
      audioDiary_ = diary;
      break;
    }
    case eInteractionType::STATIC: target.interact(); break;
    default: break;  // pickups while holding, inventory items (their own input), places
  }
}

// ---------------------------------------------------------------------------------------------
// 2. Put in inventory.

void RovaInteractionManagerScript::HandlePutInInventory(RovaInputManager& input) {
  if (!input.GetButtonDown(eRovaInput::PUT_IN_INVENTORY) || dockingInProgress) return;
  auto* lookedItem =
      static_cast<RovaInteractableInventoryScript*>(LookedAt(eInteractionType::INVENTORY));
  if (currentHeldObject) {
    if (examiningObject) return;
    // An item in view goes before the one in the hand: it is stored and the held object stays
    // held.
    if (lookedItem != nullptr) {
      putObjectIntoInventory(*lookedItem, true);
    } else if (auto* heldItem = static_cast<RovaInteractableInventoryScript*>(
                   Held(eInteractionType::INVENTORY))) {
      putObjectIntoInventory(*heldItem, true);
      // putObjectIntoInventory does not touch the hand, so it is emptied here. The next frame's
      // LookForPutbackPlace then drops any put-back place.
      currentHeldObject.Reset();
    }
  } else if (lookedItem != nullptr) {
    putObjectIntoInventory(*lookedItem, true);
  }
}

void RovaInteractionManagerScript::putObjectIntoInventory(RovaInteractableInventoryScript& item,
                                                          bool playSound) {
  // Taken first, because the object may be destroyed at the end of this method.
  item.CollectAttachedNote();
  // The answer decides the object's fate below: true stores it, switched off, at the inventory
  // location; false destroys it.
  const bool keep = RovaInventoryManagerScript::Instance()->addInventoryItem(item);
  if (playSound) {
    const std::shared_ptr<AudioClip>& sound =
        item.inventorySound ? item.inventorySound : defaultInventorySound;
    // Played on the general source, since a source on the item itself would go silent once the
    // item is switched off or destroyed.
    AudioSource& player = *generalAudio;
    if (sound) player.PlayOneShot(sound);
  }
  GameObject& object = item.gameObject();
  // Drops the highlight and the reference while the object is still active.
  if (currentInteractableObject == &object) SetLookedAt(nullptr);
  if (keep) {
    MakeCarried(object);
    for (Collider* c : object.GetComponentsInChildren<Collider>(true)) c->isTrigger = true;
    Transform& store = interactionInventoryLocation->transform();
    object.transform().SetPosition(store.position());
    object.transform().SetParent(&store, true);
    SetLayerRecursively(object, RovaLayers::ObjectExamination());
    object.SetActive(false);
  } else {
    Destroy(object);
  }
}

// ---------------------------------------------------------------------------------------------
// 3. Close, 4. menu, then the kit's own: examine, zoom, journal pages.

void RovaInteractionManagerScript::HandleClose(RovaInputManager& input) {
  if (!input.GetButtonDown(eRovaInput::CLOSE)) return;
  // One press closes one thing: the journal first, then the dock, then a playing diary.
  if (openJournal_) {
    CloseJournal();
  } else if (currentDock && !examiningObject) {
    // A second close while the way out is already running does not start it again.
    if (!(dockingInProgress && currentDockActionType == ePlayerDockingState::UNDOCKING)) {
      // The dock's own setting decides whether the way out is smooth. A close during the way in
      // also gets here and turns the player back before arrival.
      UnDockPlayer(
          Ref<RovaInteractableDockScript>(currentDock->GetComponent<RovaInteractableDockScript>())
              ->smoothDock);
    }
  } else if (RovaInteractableAudioDiaryScript* diary = playingAudioDiary()) {
    diary->StopAndFade();
  }
}

void RovaInteractionManagerScript::HandleMenu(RovaInputManager& input) {
  if (!input.GetButtonDown(eRovaInput::MENU) || dockingInProgress) return;
  // With a journal open, the menu button only closes it; a second press is needed to open the
  // menu.
  if (openJournal_) {
    CloseJournal();
  } else if (!examiningObject) {
    OpenMenu();
  }
}

void RovaInteractionManagerScript::HandleExamineAndZoom(RovaInputManager& input) {
  // The state is tested again because HandleMenu may have opened the menu earlier in this same
  // frame.
  if (currentInteractionState != eInteractionState::FREE || dockingInProgress) return;
  if (input.GetButtonDown(eRovaInput::EXAMINE) && currentHeldObject) {
    SetExamining(!examiningObject);
  }
  if (input.GetButtonDown(eRovaInput::ZOOM)) cameraZoomedIn = !cameraZoomedIn;
}

void RovaInteractionManagerScript::HandleJournalPages(RovaInputManager& input) {
  RovaInteractableJournalScript* journal = openJournal_.get();
  if (journal == nullptr) return;
  if (input.GetButtonDown(eRovaInput::MENU_NEXT_PAGE)) journal->TurnPage(+1);
  if (input.GetButtonDown(eRovaInput::MENU_PREVIOUS_PAGE)) journal->TurnPage(-1);
}

void RovaInteractionManagerScript::CloseJournal() {
  // May be called with no journal open; then it only resets an empty reference.
  if (RovaInteractableJournalScript* journal = openJournal_.get()) journal->CloseJournal();
  openJournal_.Reset();
}

void RovaInteractionManagerScript::SetExamining(bool on) {
  examiningObject = on;
  if (!on && currentHeldObject) {
    lastObjectHeldRotation = currentHeldObject->transform().localRotation;
  }
  // LookAtThings skips the look-at ray while examining, so a highlight left on here would stay lit
  // until the end.
  if (on) SetLookedAt(nullptr);
}

// While examining, the held object comes closer and turns with the look input; otherwise it
// sits in the hand with its remembered rotation.
void RovaInteractionManagerScript::UpdateHeldObject() {
  GameObject* held = currentHeldObject.get();
  if (held == nullptr) {
    // Once the object has left the hand, the flag must fall, or it would go on blocking the
    // look-at ray and the interact button.
    examiningObject = false;
    return;
  }
  Transform& t = held->transform();
  const auto dt = static_cast<float>(Time::deltaTime);
  const Vector3 goal = examiningObject ? examineOffset : heldHang_;
  const Vector3 toGo = goal - t.localPosition;
  // From a hang of (0, -0.2, 0) to the default examineOffset is about 0.43 m, so the move takes
  // about 0.22 s, or 13 frames at 60 per second.
  const float step = 2.0f * dt;  // metres per second
  // Snapping to the goal within one step prevents overshoot and also covers a distance of zero,
  // which normalize could not divide by.
  t.localPosition =
      glm::length(toGo) <= step ? goal : t.localPosition + glm::normalize(toGo) * step;
  RovaInputManager* input = Input();
  if (!examiningObject || input == nullptr) return;
  const float turnX = input->GetAxis(eRovaInput::LOOK_X) + input->GetAxis(eRovaInput::MOUSE_LOOK_X);
  const float turnY = input->GetAxis(eRovaInput::LOOK_Y) + input->GetAxis(eRovaInput::MOUSE_LOOK_Y);
  // Not scaled by the frame time, since the look input is already one frame's movement: an input
  // of 2 at the default speed of 3 turns the object by 6 degrees.
  const Quaternion yaw = glm::angleAxis(glm::radians(-turnX * examineTurnSpeed), Vec3::up);
  const Quaternion pitch = glm::angleAxis(glm::radians(turnY * examineTurnSpeed), Vec3::right);
  // Multiplying from the left turns the object about the hand's axes, not its own, so the same
  // input turns it the same way in view however it already lies. Normalizing stops rounding errors
  // from building up over many frames.
  t.localRotation = glm::normalize(yaw * pitch * t.localRotation);
}

// ---------------------------------------------------------------------------------------------
// 5. Docking.

void RovaInteractionManagerScript::DockPlayer(RovaInteractableDockScript& dock) {
  currentDock = dock.gameObject();
  dock.dock();
  SetLookedAt(nullptr);
  // Both transforms are dereferenced, so a dock must have them assigned before it can be used.
  playerController->DockPlayer(*dock.myDockTransform, *dock.myFocusTransform, dock.dockedViewLimits,
                               dock.smoothDock);
  currentDockActionType = ePlayerDockingState::DOCKING;
  // Set last; from here interact, inventory, menu, examine and zoom wait until
  // HandleDockingCompletion clears it.
  dockingInProgress = true;
}

void RovaInteractionManagerScript::UnDockPlayer(bool smooth) {
  if (!currentDock) return;  // nothing to leave
  playerController->UnDockPlayer(smooth);
  Ref<RovaInteractableDockScript>(currentDock->GetComponent<RovaInteractableDockScript>())
      ->unDock();
  // currentDock is kept until the move ends, because finishUnDocking still has to be called on it.
  currentDockActionType = ePlayerDockingState::UNDOCKING;
  dockingInProgress = true;
}

bool RovaInteractionManagerScript::dockingCompleted() const {
  // Also true when no move was ever started, so it means something only together with
  // dockingInProgress.
  return !playerController->IsDockMoveRunning();
}

void RovaInteractionManagerScript::HandleDockingCompletion() {
  if (!dockingInProgress || !dockingCompleted()) return;
  // Must be cleared before LookAtThings below, which would otherwise skip its look-at ray.
  dockingInProgress = false;
  switch (currentDockActionType) {
    case ePlayerDockingState::DOCKING:
      // The action type stays DOCKING after arrival; CurrentHint reads that as "seated" and shows
      // how to leave.
      Ref<RovaInteractableDockScript>(currentDock->GetComponent<RovaInteractableDockScript>())
          ->finishDocking();
      break;
    case ePlayerDockingState::UNDOCKING:
      Ref<RovaInteractableDockScript>(currentDock->GetComponent<RovaInteractableDockScript>())
          ->finishUnDocking();
      currentDock.Reset();
      currentDockActionType = ePlayerDockingState::IDLE;
      break;
    default:
      platform::Log::Error(
          "RovaInteractionManagerScript:: Dock action finished, but was not dock or undock, "
          "which makes no sense. Did you start a dock using alternate functions?");
      break;
  }
  SetLookedAt(nullptr);
  // Looks again at once from the new position, so the hint is right in this frame instead of the
  // next.
  LookAtThings();
}

// ---------------------------------------------------------------------------------------------
// Menu, suspension and what the HUD reads.

void RovaInteractionManagerScript::OpenMenu() {
  // Set even when there is no menu manager; the menu or close button then still leads back to the
  // free state.
  currentInteractionState = eInteractionState::IN_MENU;
  SetLookedAt(nullptr);
  if (auto menu = RovaMenuManager::Instance()) menu->Open();
}

void RovaInteractionManagerScript::CloseMenu() {
  currentInteractionState = eInteractionState::FREE;
  if (auto menu = RovaMenuManager::Instance()) menu->Close();
}

void RovaInteractionManagerScript::SetSuspended(bool suspended) {
  // A repeated call changes nothing, so SUSPENDED is not saved over the state to return to.
  // Suspending from IN_MENU, for instance, returns to IN_MENU.
  if (suspended && currentInteractionState != eInteractionState::SUSPENDED) {
    stateBeforeSuspend_ = currentInteractionState;
    currentInteractionState = eInteractionState::SUSPENDED;
    // Both highlights go out here, because Update stops before the rays that would otherwise clear
    // them.
    SetLookedAt(nullptr);
    SetPutbackPlace(nullptr);
  } else if (!suspended && currentInteractionState == eInteractionState::SUSPENDED) {
    currentInteractionState = stateBeforeSuspend_;
  }
}

RovaInteractableJournalScript* RovaInteractionManagerScript::openJournal() const {
  return openJournal_.get();
}

RovaInteractableAudioDiaryScript* RovaInteractionManagerScript::playingAudioDiary() const {
  RovaInteractableAudioDiaryScript* diary = audioDiary_.get();
  // audioDiary_ still refers to the last diary after its sound has ended, so isPlaying decides.
  return diary != nullptr && diary->isPlaying() ? diary : nullptr;
}

bool RovaInteractionManagerScript::CanInteractNow() const {
  if (currentInteractionState != eInteractionState::FREE || dockingInProgress || examiningObject) {
    return false;
  }
  if (currentHeldObject) {
    // A fitting place comes first, as in HandleInteract.
    if (currentPutbackObject) return true;
    auto* dock = static_cast<RovaInteractableDockScript*>(LookedAt(eInteractionType::DOCK));
    if (dock != nullptr) return !dock->occupied && dock->canInteractWithWhileHoldingObject;
    const RovaInteractableScript* looked =
        currentInteractableObject ? RovaInteractableScript::Primary(*currentInteractableObject)
                                  : nullptr;
    // With full hands these kinds do nothing on interact, so no hint is offered for them.
    return looked != nullptr && looked->interactionType != eInteractionType::PICKUP &&
           looked->interactionType != eInteractionType::INVENTORY &&
           looked->interactionType != eInteractionType::PUT_BACK;
  }
  if (!currentInteractableObject) return false;
  if (auto* dock = static_cast<RovaInteractableDockScript*>(LookedAt(eInteractionType::DOCK))) {
    // An occupied dock gives no hint, just as HandleInteract gives no reaction to it.
    return !dock->occupied;
  }
  // Items stored with their own input and places without a held object do nothing on interact.
  const RovaInteractableScript* looked =
      RovaInteractableScript::Primary(*currentInteractableObject);
  return looked != nullptr && looked->interactionType != eInteractionType::INVENTORY &&
         looked->interactionType != eInteractionType::PUT_BACK &&
         looked->interactionType != eInteractionType::NULL_TYPE;
}

std::string RovaInteractionManagerScript::CurrentHint() const {
  // Tested before CanInteractNow, so a seated player is told how to leave whatever is in view.
  // During the move itself no hint is shown.
  if (currentDock && !dockingInProgress && currentDockActionType == ePlayerDockingState::DOCKING) {
    return Ref<RovaInteractableDockScript>(currentDock->GetComponent<RovaInteractableDockScript>())
        ->unDockHintText;
  }
  if (!CanInteractNow()) return "";
  if (currentHeldObject && currentPutbackObject) {
    // The place's hint goes before that of a looked-at object, matching what the press would do.
    return Ref<RovaPutBackScript>(currentPutbackObject->GetComponent<RovaPutBackScript>())
        ->HintText();
  }
  if (GameObject* looked = currentInteractableObject.get()) {
    if (RovaInteractableScript* target = RovaInteractableScript::Primary(*looked)) {
      return target->HintText();
    }
  }
  return "";
}

}  // namespace shelter
