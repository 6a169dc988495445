// RovaInteractableScript: the base of everything the player can look at and use - pickups,
// put-back places, docks, inventory items, doors, journals and audio diaries.
//
// Who calls it: RovaInteractionManagerScript (the look-at ray finds it, highlights it, runs its
// interaction); the HUD reads its hint text.
// Depends on: engine Outline (the look-at highlight), RovaInventoryManagerScript (collected
// notes).
// Never: decides when it is used: the interaction manager checks distance, kind and state.
// Design decision: the look-at highlight is an Outline of its own, added in Awake and kept
// apart from the tutorial's outlines on the same object, so looking away never switches off a
// highlight the tutorial put there; the cost is a second outline component per interactable.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Outline.h"
#include "engine/ui/UiEvent.h"

namespace shelter {

enum class eInteractionType : std::int32_t {
  NULL_TYPE = 0,
  PUT_BACK = 1,
  STATIC = 2,
  PICKUP = 3,
  ACTIVATE = 4,
  JOURNAL = 5,
  AUDIODIARY = 6,
  INVENTORY = 7,
  DOCK = 8,
};

class RovaInteractableScript : public Component {
 public:
  explicit RovaInteractableScript(eInteractionType type = eInteractionType::STATIC)
      : interactionType(type) {}

  eInteractionType interactionType;
  float interactionDistance = 2.5f;  // metres from the eye
  std::string interactionText;       // the HUD's hint while looked at ("Pick up the box")
  bool highlightWhenLookedAt = true;

  // A note on the object, collected into the menu's notes by any interaction with it.
  std::string attachedNoteTitle;
  std::string attachedNoteText;

  // Fired by every interaction (the base interaction), for scene-bound reactions.
  UiEvent<> interactionEvent;

  void Awake() override;
  void OnDisable() override;

  // The base interaction: collects the attached note and fires interactionEvent.
  virtual void interact();
  void CollectAttachedNote();

  // The hint the HUD shows while the player looks at this; interactionText when set.
  virtual std::string HintText() const;

  void SetHighlighted(bool on);
  bool isHighlighted() const { return highlighted_; }

  // The interactable of `kind` on `object` (several may share an object: a food container is a
  // pickup and an inventory item), or nullptr.
  static RovaInteractableScript* Find(const GameObject& object, eInteractionType kind);
  // The first enabled interactable on `object`: what the look-at ray sees.
  static RovaInteractableScript* Primary(const GameObject& object);

 private:
  Ref<Outline> lookHighlight_;
  bool highlighted_ = false;
  bool noteCollected_ = false;
};

}  // namespace shelter
