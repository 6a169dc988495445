/*
 * Holds what all interactables share: the look-at outline, the one-time note, the base event and
 * the lookup of components on an object. Callers pick a component with Find or Primary, light it
 * with SetHighlighted and run interact, which collects the note before it fires the event.
 */
#include "interaction/RovaInteractableScript.h"

#include "interaction/RovaInventoryManagerScript.h"

namespace shelter {

namespace {
// A cool white, so the look-at highlight reads apart from the tutorial's warm yellow.
constexpr glm::vec4 kLookHighlightColor{0.85f, 0.95f, 1.0f, 1.0f};
}  // namespace

void RovaInteractableScript::Awake() {
  Outline& outline = gameObject().AddComponent<Outline>();
  outline.outlineColor = kLookHighlightColor;
  outline.outlineWidth = 3.0f;
  outline.SetEnabled(false);
  lookHighlight_ = outline;
}

// The outline is a separate component and would stay lit if this one were disabled while looked
// at.
void RovaInteractableScript::OnDisable() { SetHighlighted(false); }

void RovaInteractableScript::interact() {
  CollectAttachedNote();
  interactionEvent.Invoke(*this, "interactionEvent");
}

void RovaInteractableScript::CollectAttachedNote() {
  // A title or a text alone is enough to make a note.
  if (noteCollected_ || (attachedNoteTitle.empty() && attachedNoteText.empty())) return;
  // Returns before the flag is set, so the note can still be collected once an inventory manager
  // exists.
  if (!RovaInventoryManagerScript::Instance()) return;
  noteCollected_ = true;
  RovaInventoryManagerScript::Instance()->AddNote(attachedNoteTitle, attachedNoteText);
}

std::string RovaInteractableScript::HintText() const { return interactionText; }

void RovaInteractableScript::SetHighlighted(bool on) {
  highlighted_ = on && highlightWhenLookedAt;
  if (Outline* outline = lookHighlight_.get()) outline->SetEnabled(highlighted_);
}

RovaInteractableScript* RovaInteractableScript::Find(const GameObject& object,
                                                     eInteractionType kind) {
  for (RovaInteractableScript* i : object.GetComponents<RovaInteractableScript>()) {
    // Disabled components are passed over, so a second one of the same kind can answer.
    if (i->interactionType == kind && i->enabled()) return i;
  }
  return nullptr;
}

RovaInteractableScript* RovaInteractableScript::Primary(const GameObject& object) {
  for (RovaInteractableScript* i : object.GetComponents<RovaInteractableScript>()) {
    if (i->enabled()) return i;
  }
  return nullptr;
}

}  // namespace shelter
