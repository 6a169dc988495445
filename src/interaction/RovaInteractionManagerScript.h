// RovaInteractionManagerScript: what the player does with the world - the two look-at rays,
// carrying and putting back, storing in the inventory, docking, journals, audio diaries,
// examining and zooming, and the menu.
//
// Who calls it: the engine (Update, once a frame); the HUD, the menu and the player controller
// read its state; game code may call DockPlayer, UnDockPlayer and putObjectIntoInventory.
// Depends on: RovaInputManager (the virtual buttons), RovaPlayerController (the docking move,
// the hand), the interactables, RovaInventoryManagerScript, engine physics (ray tests, bodies,
// colliders) and Camera::main().
// Never: acts on an input while a docking move runs (interact, put in inventory, menu), nor in
// the menu except to close it; never reports anything to the player beyond the HUD.
// Design decision: each frame in the free state runs the look-at rays and then the input
// handlers in one fixed order - interact, put in inventory, close, menu, examine and zoom,
// docking completion - so one frame's press is handled exactly once and in a known order.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "interaction/RovaInteractableScript.h"

namespace engine {
struct RaycastHit;
}

namespace shelter {

class RovaInputManager;
class RovaInteractableAudioDiaryScript;
class RovaInteractableDockScript;
class RovaInteractableInventoryScript;
class RovaInteractableJournalScript;
class RovaInteractablePickupScript;
class RovaPlayerController;
class RovaPutBackScript;

enum class ePlayerDockingState : std::int32_t { IDLE = 0, DOCKING = 1, UNDOCKING = 2 };
enum class eInteractionState : std::int32_t { FREE = 0, IN_MENU = 1, SUSPENDED = 2 };

class RovaInteractionManagerScript : public Component {
 public:
  static inline Ref<RovaInteractionManagerScript> _instance;
  static Ref<RovaInteractionManagerScript> Instance() { return _instance; }

  Ref<GameObject> currentInteractableObject;
  Ref<GameObject> currentHeldObject;
  Ref<GameObject> currentPutbackObject;
  float interactionRange = 3.0f;
  int interactionLayerMask = 0;  // the kit's default when left 0 (see RovaLayers)
  int putbackLayerMask = 0;
  Ref<GameObject> interactionObjectPickupLocation;
  Ref<GameObject> interactionInventoryLocation;
  bool examiningObject = false;
  bool cameraZoomedIn = false;
  Quaternion lastObjectHeldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<GameObject> currentDock;
  bool dockingInProgress = false;
  ePlayerDockingState currentDockActionType = ePlayerDockingState::IDLE;
  eInteractionState currentInteractionState = eInteractionState::FREE;

  Ref<RovaPlayerController> playerController;
  Ref<AudioSource> generalAudio;  // the kit's general sound player
  std::shared_ptr<AudioClip> defaultInventorySound;
  // Trigger zones (cage and bowl zones) do not block the interaction ray unless this is set.
  bool interactionRayHitsTriggers = false;
  Vector3 examineOffset{0.0f, 0.05f, -0.35f};  // a held object comes this much closer
  float examineTurnSpeed = 3.0f;               // degrees per unit of look input (a frame's move)

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void DockPlayer(RovaInteractableDockScript& dock);
  void UnDockPlayer(bool smooth);
  bool dockingCompleted() const;
  void putObjectIntoInventory(RovaInteractableInventoryScript& item, bool playSound);

  // The menu (inventory and game menu).
  void OpenMenu();
  void CloseMenu();

  // Suspends all interaction (driving the ambulance) and returns to it.
  void SetSuspended(bool suspended);

  // Read by the HUD: whether the interact input would do something now, and what.
  bool CanInteractNow() const;
  std::string CurrentHint() const;
  RovaInteractableJournalScript* openJournal() const;
  RovaInteractableAudioDiaryScript* playingAudioDiary() const;

 private:
  RovaInputManager* Input() const;
  void LookAtThings();
  void LookForPutbackPlace();
  void SetLookedAt(GameObject* object);
  void SetPutbackPlace(GameObject* place);
  bool CastFromView(int mask, bool triggers, RaycastHit& hit) const;
  // The held object's place in the vehicle the view is on, within the place's reach; nullptr
  // when none.
  GameObject* VehiclePutbackInView() const;

  void HandleInteract(RovaInputManager& input);
  void HandlePutInInventory(RovaInputManager& input);
  void HandleClose(RovaInputManager& input);
  void HandleMenu(RovaInputManager& input);
  void HandleExamineAndZoom(RovaInputManager& input);
  void HandleJournalPages(RovaInputManager& input);
  void HandleDockingCompletion();

  void PutBackHeldObject(RovaPutBackScript& place);
  void PickUp(RovaInteractablePickupScript& pickup);
  void InteractWithOther(RovaInteractableScript& target);
  void SetExamining(bool on);
  void UpdateHeldObject();
  void CloseJournal();

  RovaInteractableScript* LookedAt(eInteractionType kind) const;
  RovaInteractableScript* Held(eInteractionType kind) const;
  int InteractionMask() const;
  int PutbackMask() const;

  // Where the held object sits under the hand point: hung by its top, so a tall animal and a
  // small box both reach down from the same place in the view.
  static Vector3 HangBelowHand(const GameObject& held);

  Ref<RovaInteractableJournalScript> openJournal_;
  Ref<RovaInteractableAudioDiaryScript> audioDiary_;
  Vector3 heldHang_{0.0f};
  eInteractionState stateBeforeSuspend_ = eInteractionState::FREE;
};

}  // namespace shelter
