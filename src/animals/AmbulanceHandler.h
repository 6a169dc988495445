// AmbulanceHandler: the ambulance's arrival at a pick-up or drop-off zone - it stops the
// ambulance, fades the screen for half a second of game time, puts the player back on foot
// beside it and shows the level's next objective.
//
// Who calls it: the engine (creation: the kit's objects are found by name; trigger reports
// when an object enters the ambulance's trigger zone); PlayerActive and PlayerActiveDrop run
// as deferred calls by those names.
// Depends on: physics (the zone's tag, "Pick" or "Drop"; the ambulance's Rigidbody), the kit's
// created objects (KitObjectNames), the outline holder (the ambulance's outline, level 2),
// the stored level.
// Never: disables the car controller (it stays enabled after stepping out), or reacts to an
// object of any other tag.
// Design decision: a zone is destroyed the moment the ambulance enters it, so each triggers
// once per scene load; the step-out is a deferred call of its own per zone, so two zones
// entered within one fade both run. The cost is that the player steps out twice then.
#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace shelter {

class InteractionOutline_Handler;

class AmbulanceHandler : public Component {
 public:
  static constexpr std::string_view kPickTag = "Pick";
  static constexpr std::string_view kDropTag = "Drop";
  static constexpr std::string_view kRescueText = "Go to the Dog and Rescue Them";
  static constexpr std::string_view kDropText = "Go inside the Shelter and drop the Dog";

  Ref<GameObject> Ambulance;
  Ref<GameObject> Player;  // found by name

  // The kit's objects, found by name.
  Ref<GameObject> RovaDefaultHUD;
  Ref<GameObject> RovaSaveLoadManager;
  Ref<GameObject> RovaInputManager;

  Ref<GameObject> PlayerCanvas;      // on-screen walking controls
  Ref<GameObject> AmbulanceControl;  // on-screen driving controls
  Ref<GameObject> AmbulanceCamera;
  Ref<Transform> AmbulancePosition;  // where the player steps out, and its facing
  Ref<GameObject> FadeImage;
  Ref<GameObject> DialoughText;  // objective panel; its first child carries the label
  Ref<InteractionOutline_Handler> interactionOutline_Handler;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  void PlayerActive();
  void PlayerActiveDrop();

 private:
  void EnterZone(GameObject& zone, const char* stepOut, void (AmbulanceHandler::*call)());
  void StepOut();
  void ShowObjective(std::string_view text, bool ambulanceOutlineOff);
};

}  // namespace shelter
